/*
 * Moves a focus ring among the controls that WidgetBindings::Focusable reports and turns a confirm
 * into a click. The ring is held as an object id, 0 for none, and looked up again at each use, so
 * a control that is gone or covered is simply no longer found. Key and Pad both switch to key mode
 * through UseKeys and then move through Go, while Ring sets the id and the widgets' focused flags
 * together. Follow compares the open panel with the one last seen and uses left_ to bring the ring
 * back to its old place. Drop ends key mode, after which Follow does nothing until UseKeys runs
 * again.
 */
#include "frontend/WidgetFocus.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "frontend/WidgetBindings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace frontend {

namespace {

constexpr float PadPush = 0.5f;

// The stronger axis decides and a tie goes sideways: (0.6, 0.6) is right, (0.3, -0.7) is down,
// (0.4, 0.4) is none. Positive y is up here, unlike on the canvas.
KeyRole PadDirection(const glm::vec2& axes) {
    if (std::max(std::abs(axes.x), std::abs(axes.y)) < PadPush) {
        return KeyRole::None;
    }
    if (std::abs(axes.x) >= std::abs(axes.y)) {
        return axes.x > 0.0f ? KeyRole::MoveRight : KeyRole::MoveLeft;
    }
    return axes.y > 0.0f ? KeyRole::MoveUp : KeyRole::MoveDown;
}

// On the canvas, whose y grows downwards.
glm::vec2 Direction(KeyRole role) {
    switch (role) {
    case KeyRole::MoveLeft:
        return {-1.0f, 0.0f};
    case KeyRole::MoveRight:
        return {1.0f, 0.0f};
    case KeyRole::MoveUp:
        return {0.0f, -1.0f};
    // Any other role would count as down, so callers must pass one of the four moves: Key filters
    // its roles and Pad returns early on None.
    default:
        return {0.0f, 1.0f};
    }
}

engine::Rect RectOf(const engine::GameObject& control) {
    return control.GetComponent<engine::RectTransform>()->CanvasRect();
}

// How far the two rects lie apart across the direction of travel (0 when they share a row or column).
float Across(const engine::Rect& from, const engine::Rect& to, const glm::vec2& direction) {
    const bool sideways = direction.x != 0.0f;
    const float fromMin = sideways ? from.y : from.x;
    const float fromMax = fromMin + (sideways ? from.height : from.width);
    const float toMin = sideways ? to.y : to.x;
    const float toMax = toMin + (sideways ? to.height : to.width);
    // Spans 10 to 30 and 50 to 70 give 20; for overlapping spans both differences are negative and
    // 0 wins.
    return std::max({0.0f, toMin - fromMax, fromMin - toMax});
}

// The nearest control whose centre lies beyond the current one's in the direction; controls in the same
// row (or column) come before ones further across.
engine::GameObject* Neighbour(const std::vector<engine::GameObject*>& controls,
                              const engine::GameObject& from, const glm::vec2& direction) {
    const engine::Rect here = RectOf(from);
    engine::GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (engine::GameObject* control : controls) {
        if (control == &from) {
            continue;
        }
        const engine::Rect there = RectOf(*control);
        const glm::vec2 offset = there.Center() - here.Center();
        const float along = glm::dot(offset, direction);
        // Drops controls behind the current one and those level with it, within one canvas unit.
        if (along <= 1.0f) {
            continue;
        }
        // Swapping x and y turns the direction onto the other axis; a wrong sign does not matter
        // under abs.
        const float across = std::abs(glm::dot(offset, glm::vec2(direction.y, direction.x)));
        const float gap = Across(here, there, direction);
        // Moving right between controls 40 high: one 200 along and 10 across overlaps the row and
        // scores 200 + 5 = 205. One 60 along and 80 across has a gap of 40 and scores 60 + 160 +
        // 160 = 380, so the farther one wins. At 400 along it would lose: the row is favoured, not
        // absolute.
        const float score = along + across * (gap > 0.0f ? 2.0f : 0.5f) + gap * 4.0f;
        if (score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    return best;
}

void SetRing(engine::GameObject& control, bool on) {
    if (auto* button = control.GetComponent<engine::Button>()) {
        button->focused = on;
    }
    if (auto* toggle = control.GetComponent<engine::Toggle>()) {
        toggle->focused = on;
    }
    if (auto* slider = control.GetComponent<engine::Slider>()) {
        slider->focused = on;
    }
}

} // namespace

engine::GameObject* WidgetFocus::Focused(const engine::Scene& scene) const {
    if (focused_ == 0) {
        return nullptr;
    }
    // Searches the focusable controls, not the whole scene, so a ringed control that is now
    // covered or disabled counts as unfocused although focused_ keeps its id.
    for (engine::GameObject* control : WidgetBindings::Focusable(scene)) {
        if (control->Id() == focused_) {
            return control;
        }
    }
    return nullptr;
}

void WidgetFocus::Ring(engine::GameObject* control, const engine::Scene& scene) {
    // Clears every widget's flag rather than the old control's alone, since focused_ may no longer
    // lead to that control.
    for (engine::Button* button : scene.FindObjectsOfType<engine::Button>(true)) {
        button->focused = false;
    }
    for (engine::Toggle* toggle : scene.FindObjectsOfType<engine::Toggle>(true)) {
        toggle->focused = false;
    }
    for (engine::Slider* slider : scene.FindObjectsOfType<engine::Slider>(true)) {
        slider->focused = false;
    }
    focused_ = control != nullptr ? control->Id() : 0;
    if (control != nullptr) {
        SetRing(*control, true);
    }
}

bool WidgetFocus::Go(KeyRole role, const engine::Scene& scene) {
    const std::vector<engine::GameObject*> controls = WidgetBindings::Focusable(scene);
    // With nothing to focus, the old ring is cleared and false leaves the input to the caller.
    if (controls.empty()) {
        Ring(nullptr, scene);
        return false;
    }
    engine::GameObject* at = Focused(scene);
    if (at == nullptr) {
        Ring(controls.front(), scene);
        return true;
    }
    auto* slider = at->GetComponent<engine::Slider>();
    // Left and right are spent on the slider, so only up and down move the ring off it.
    if (slider != nullptr && (role == KeyRole::MoveLeft || role == KeyRole::MoveRight)) {
        slider->StepBy(role == KeyRole::MoveRight ? 1 : -1);
        return true;
    }
    // At an edge there is no neighbour: the ring stays, and the press still counts as taken.
    if (engine::GameObject* next = Neighbour(controls, *at, Direction(role))) {
        Ring(next, scene);
    }
    return true;
}

bool WidgetFocus::Key(KeyRole role, const engine::Scene& scene) {
    if (role != KeyRole::MoveLeft && role != KeyRole::MoveRight && role != KeyRole::MoveUp &&
        role != KeyRole::MoveDown) {
        return false;
    }
    UseKeys(scene);
    return Go(role, scene);
}

bool WidgetFocus::Pad(const glm::vec2& axes, double seconds, const engine::Scene& scene) {
    // Forgetting the held direction lets a stick that is still pushed when controls appear act at
    // once, as a new push.
    if (WidgetBindings::Focusable(scene).empty()) {
        held_ = KeyRole::None;
        return false;
    }
    const KeyRole direction = PadDirection(axes);
    // True even for a resting stick: the result says that controls show, not that the ring moved.
    if (direction == KeyRole::None || (direction == held_ && seconds < nextRepeat_)) {
        held_ = direction;
        return true;
    }
    // A push at 10.0 s moves at once and blocks repeats until 10.45; each repeat then waits 0.12 s
    // more. This must read held_ before the next line overwrites it, or each push would look like
    // a repeat.
    nextRepeat_ = seconds + (direction == held_ ? Repeat : FirstRepeat);
    held_ = direction;
    UseKeys(scene);
    return Go(direction, scene);
}

bool WidgetFocus::Confirm(const engine::Scene& scene, bool ringWhenNone, int finger) {
    // Must come before the click: if key mode starts here, panel_ has to hold what was open
    // beforehand, so that Follow notices a panel the click opens.
    UseKeys(scene);
    engine::GameObject* at = Focused(scene);
    if (at == nullptr) {
        const std::vector<engine::GameObject*> controls = WidgetBindings::Focusable(scene);
        if (!ringWhenNone || controls.empty()) {
            return false;
        }
        Ring(controls.front(), scene);
        return true;
    }
    // A slider has nothing to press; the key is still spent on it.
    if (at->GetComponent<engine::Slider>() == nullptr) {
        engine::Input::ClickWidget(*at, finger);
    }
    return true;
}

void WidgetFocus::Drop(const engine::Scene& scene) {
    keys_ = false;
    // Remembered places go too, so closing a panel later does not bring back a ring from before
    // the finger.
    left_.clear();
    if (focused_ == 0) {
        return;
    }
    Ring(nullptr, scene);
}

std::uint64_t WidgetFocus::PanelId(const engine::Scene& scene) {
    const engine::GameObject* panel = WidgetBindings::OpenPanel(scene);
    return panel != nullptr ? panel->Id() : 0;
}

void WidgetFocus::UseKeys(const engine::Scene& scene) {
    // Only the switch into key mode records the panel; doing it on each press would hide from
    // Follow a panel opened since its last call.
    if (!keys_) {
        // What is open now was not opened by these keys.
        keys_ = true;
        panel_ = PanelId(scene);
    }
}

void WidgetFocus::Follow(const engine::Scene& scene) {
    if (!keys_) {
        return;
    }
    const std::uint64_t panel = PanelId(scene);
    if (panel == panel_) {
        return;
    }
    // Say the ring is on control 7 with no panel open and panel 30 opens: left_[0] becomes 7 and
    // the ring goes to the panel's first control. When 30 closes, 7 is looked up under 0 and
    // ringed again, while the place on 30 is kept for its next opening.
    if (focused_ != 0) {
        left_[panel_] = focused_;
    }
    panel_ = panel;
    const std::vector<engine::GameObject*> controls = WidgetBindings::Focusable(scene);
    if (controls.empty()) {
        return;
    }
    engine::GameObject* ring = controls.front();
    if (const auto before = left_.find(panel); before != left_.end()) {
        for (engine::GameObject* control : controls) {
            if (control->Id() == before->second) {
                ring = control;
            }
        }
        // The entry is used up even if its control was not found; the first control then has the
        // ring.
        left_.erase(before);
    }
    Ring(ring, scene);
}

// Clears no widget flags, and keys_ stays set: if the next scene shows a panel, Follow rings a
// control on it, and with none the ring waits for a press.
void WidgetFocus::Forget() {
    focused_ = 0;
    panel_ = 0;
    left_.clear();
}

} // namespace frontend
