/*
 * Turns direction keys and stick pushes into moves between sliders or steps of the chosen one. Key
 * and Pad both end in Go, which looks the focused slider up by id on each call, so no pointer
 * outlives a change of scene. An id of 0 stands for no focus.
 */
#include "frontend/SliderFocus.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "frontend/WidgetBindings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace frontend {

namespace {

// A stick pushed less than this on both axes counts as centred.
constexpr float PadPush = 0.5f;

// The stronger axis wins and a tie goes to the horizontal; positive y is up.
KeyRole PadDirection(const glm::vec2& axes) {
    if (std::max(std::abs(axes.x), std::abs(axes.y)) < PadPush) {
        return KeyRole::None;
    }
    if (std::abs(axes.x) >= std::abs(axes.y)) {
        return axes.x > 0.0f ? KeyRole::MoveRight : KeyRole::MoveLeft;
    }
    return axes.y > 0.0f ? KeyRole::MoveUp : KeyRole::MoveDown;
}

} // namespace

bool SliderFocus::Go(KeyRole role, const engine::Scene& scene) {
    const std::vector<engine::Slider*> sliders = WidgetBindings::Sliders(scene);
    if (sliders.empty()) {
        focused_ = 0;
        return false;
    }
    auto at = std::find_if(sliders.begin(), sliders.end(),
                           [this](const engine::Slider* s) { return s->gameObject().Id() == focused_; });
    // With no focus yet, or when the focused slider has left the list, the press only picks the
    // first one and changes no value.
    if (at == sliders.end()) {
        at = sliders.begin();
    } else if (role == KeyRole::MoveUp) {
        // The ends do not wrap round: up on the first slider stays there, as does down on the
        // last.
        at = at == sliders.begin() ? at : std::prev(at);
    } else if (role == KeyRole::MoveDown) {
        at = std::next(at) == sliders.end() ? at : std::next(at);
    } else {
        (*at)->StepBy(role == KeyRole::MoveRight ? 1 : -1);
    }
    for (engine::Slider* slider : sliders) {
        slider->focused = slider == *at;
    }
    focused_ = (*at)->gameObject().Id();
    return true;
}

bool SliderFocus::Key(KeyRole role, const engine::Scene& scene) {
    if (role != KeyRole::MoveLeft && role != KeyRole::MoveRight && role != KeyRole::MoveUp &&
        role != KeyRole::MoveDown) {
        return false;
    }
    return Go(role, scene);
}

bool SliderFocus::Pad(const glm::vec2& axes, double seconds, const engine::Scene& scene) {
    if (WidgetBindings::Sliders(scene).empty()) {
        // A stick still pushed when a slider next shows then counts as a fresh push.
        held_ = KeyRole::None;
        return false;
    }
    const KeyRole direction = PadDirection(axes);
    // A centred stick is still claimed, since a slider is there to take it.
    if (direction == KeyRole::None || (direction == held_ && seconds < nextRepeat_)) {
        held_ = direction;
        return true;
    }
    // Must read held_ before it is updated. A push at 10.0 s steps at once, then from 10.45 and,
    // if that call is on time, from 10.57; a change of direction steps at once.
    nextRepeat_ = seconds + (direction == held_ ? Repeat : FirstRepeat);
    held_ = direction;
    return Go(direction, scene);
}

void SliderFocus::Drop(const engine::Scene& scene) {
    if (focused_ == 0) {
        return;
    }
    for (engine::Slider* slider : scene.FindObjectsOfType<engine::Slider>(true)) {
        slider->focused = false;
    }
    focused_ = 0;
}

} // namespace frontend
