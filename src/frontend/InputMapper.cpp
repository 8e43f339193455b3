/*
 * Sorts device events by source: pointers are renumbered into small finger ids and passed to the
 * engine's input, while keys and pad buttons go through the focus ring and then click widgets.
 * Handle works event by event and remembers held keys; Apply runs once a frame and turns those
 * keys and the stored pad sticks into joystick axes. Without a scene, pointers still get through,
 * but focus, clicks and joysticks are skipped. Forget drops what belongs to the scene yet keeps
 * held keys and touch ids, so a key still down goes on steering in the next scene.
 */
#include "frontend/InputMapper.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Joystick.h"
#include "engine/Scene.h"
#include "frontend/WidgetBindings.h"
#include "platform/InputDevice.h"
#include "platform/Settings.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace frontend {

namespace {
constexpr float PadDeadZone = 0.18f;

// Steady, so a change of the system clock can't make time jump for the focus ring; only
// differences between two readings mean anything.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

int InputMapper::FingerFor(std::int64_t id, bool create) {
    const auto found = fingers_.find(id);
    if (found != fingers_.end()) {
        return found->second;
    }
    // A move or up whose down never got a finger yields -1, which Touch takes as a sign to ignore
    // the event.
    if (!create) {
        return -1;
    }
    const int finger = nextFinger_;
    // Runs through 1 to 900 and round again (900 % 900 + 1 = 1), so a touch can't take
    // MouseFinger's 0 or KeyFinger's 1000.
    nextFinger_ = nextFinger_ % 900 + 1;
    fingers_.emplace(id, finger);
    return finger;
}

void InputMapper::Down(int finger, const glm::vec2& point, const engine::Scene* scene) {
    if (scene != nullptr && platform::Settings::Current().floatingSticks) {
        floating_.Down(finger, engine::Canvas::WindowToCanvas(point), *scene);
    }
    engine::Input::PointerDown(finger, point);
    if (scene != nullptr) {
        focus_.Drop(*scene);
        if (const engine::GameObject* hit =
                engine::Canvas::HitTest(*scene, engine::Canvas::WindowToCanvas(point))) {
            // Holds the id rather than the pointer, so Pressed can still compare it once the
            // object is gone. The entry stays until Up, even when the finger slides off.
            pressedObjects_[finger] = hit->Id();
        }
    }
    activity_ = true;
}

void InputMapper::Move(int finger, const glm::vec2& point) {
    engine::Input::PointerMove(finger, point);
}

void InputMapper::Up(int finger, const glm::vec2& point) {
    engine::Input::PointerUp(finger, point);
    pressedObjects_.erase(finger);
    // Told whatever the setting says now, so switching floating sticks off in mid-touch still lets
    // the finger go.
    floating_.Up(finger);
}

bool InputMapper::Handle(const DeviceEvent& event, const engine::Scene* scene) {
    using Type = DeviceEvent::Type;
    switch (event.type) {
    case Type::PointerDown:
    case Type::PointerMove:
    case Type::PointerUp:
        if (!event.mouse && event.type == Type::PointerDown) {
            platform::InputDevices::Use(platform::InputDevice::Touch);
        }
        return event.mouse ? Mouse(event, scene) : Touch(event, scene);
    case Type::KeyDown:
        platform::InputDevices::Use(platform::InputDevice::Keys);
        activity_ = true;
        // Keyed by the key, not its role: with two keys of one role down, letting go of one leaves
        // Held true.
        heldKeys_[event.id] = event.role;
        if (scene != nullptr) {
            focus_.UseKeys(*scene);
        }
        return Key(event, scene);
    case Type::KeyUp:
        heldKeys_.erase(event.id);
        return true;
    case Type::PadButton:
        platform::InputDevices::Use(platform::InputDevice::Pad);
        activity_ = true;
        if (scene != nullptr) {
            focus_.UseKeys(*scene);
        }
        Press(event.action, scene);
        return true;
    default:
        return false;
    }
}

bool InputMapper::Mouse(const DeviceEvent& event, const engine::Scene* scene) {
    if (event.type == DeviceEvent::Type::PointerMove) {
        if (!mouseDown_) {
            return false;
        }
        Move(MouseFinger, event.point);
        return true;
    }
    if (event.type == DeviceEvent::Type::PointerDown) {
        mouseDown_ = true;
        Down(MouseFinger, event.point, scene);
    } else if (mouseDown_) {
        // A release without a press seen before it reaches no pointer, though the event still
        // counts as used.
        mouseDown_ = false;
        Up(MouseFinger, event.point);
    }
    return true;
}

bool InputMapper::Touch(const DeviceEvent& event, const engine::Scene* scene) {
    const int finger = FingerFor(event.id, event.type == DeviceEvent::Type::PointerDown);
    if (finger < 0) {
        return false;
    }
    if (event.type == DeviceEvent::Type::PointerDown) {
        Down(finger, event.point, scene);
    } else if (event.type == DeviceEvent::Type::PointerMove) {
        Move(finger, event.point);
    } else {
        Up(finger, event.point);
        // Comes after Up, which still needs the finger; the next touch with this id then gets a
        // fresh one.
        fingers_.erase(event.id);
    }
    return true;
}

bool InputMapper::Key(const DeviceEvent& event, const engine::Scene* scene) {
    // Held arrows repeat, so the ring (or a slider) keeps moving while its key is held.
    if (scene != nullptr && focus_.Key(event.role, *scene)) {
        return true;
    }
    if (event.role == KeyRole::Confirm) {
        // A held Confirm is swallowed without pressing again.
        if (!event.repeat && scene != nullptr) {
            focus_.Confirm(*scene, true, KeyFinger);
        }
        return true;
    }
    // Actions fire once per press, not on repeats. Movement roles also end here, but they are
    // already in heldKeys_, where Apply picks them up.
    if (event.repeat || event.role != KeyRole::Action) {
        return false;
    }
    Press(event.action, scene);
    return true;
}

void InputMapper::Press(PlayerAction action, const engine::Scene* scene) {
    // Cast (Space, the pad's A) presses what the ring rests on; where nothing casts, it brings the ring.
    const bool confirms = action == PlayerAction::Cast && scene != nullptr;
    // Cast tries three things in order: the control under the ring, the scene's own cast button,
    // then Confirm again with true. Other actions go straight to Perform.
    if (confirms && focus_.Confirm(*scene, false, KeyFinger)) {
        return;
    }
    if (!Perform(action, scene) && confirms) {
        focus_.Confirm(*scene, true, KeyFinger);
    }
}

bool InputMapper::Perform(PlayerAction action, const engine::Scene* scene) {
    if (scene == nullptr) {
        return false;
    }
    const engine::GameObject* button = WidgetBindings::ButtonFor(*scene, action);
    // With nothing to close, Escape goes back as the back key does; with nowhere to go back to, back closes
    // what is open (the pad has no close button).
    if (button == nullptr && action == PlayerAction::Close) {
        button = WidgetBindings::ButtonFor(*scene, PlayerAction::Back);
    } else if (button == nullptr && action == PlayerAction::Back) {
        button = WidgetBindings::ButtonFor(*scene, PlayerAction::Close);
    }
    if (button == nullptr) {
        return false;
    }
    // Passes on the click's own result, so a button that is found but not clicked still lets Press
    // fall back to the ring.
    return engine::Input::ClickWidget(*button, KeyFinger);
}

bool InputMapper::Held(KeyRole role) const {
    return std::any_of(heldKeys_.begin(), heldKeys_.end(),
                       [role](const auto& key) { return key.second == role; });
}

glm::vec2 InputMapper::KeyboardAxes() const {
    glm::vec2 axes{0.0f};
    // Opposite keys are added up, so left and right together cancel out.
    axes.x += Held(KeyRole::MoveRight) ? 1.0f : 0.0f;
    axes.x -= Held(KeyRole::MoveLeft) ? 1.0f : 0.0f;
    axes.y += Held(KeyRole::MoveUp) ? 1.0f : 0.0f;
    axes.y -= Held(KeyRole::MoveDown) ? 1.0f : 0.0f;
    // Diagonals are no faster than straight moves.
    const float length = glm::length(axes);
    return length > 1.0f ? axes / length : axes;
}

glm::vec2 InputMapper::PadAxes(const glm::vec2& raw) {
    const float length = glm::length(raw);
    if (length < PadDeadZone) {
        return glm::vec2(0.0f);
    }
    // Rescales what lies past the dead zone, so the output grows from 0 instead of jumping to
    // 0.18: a length of 0.59 gives 0.41 / 0.82 = 0.5. The cap holds corners longer than 1 to full
    // speed.
    return raw / length * std::min(1.0f, (length - PadDeadZone) / (1.0f - PadDeadZone));
}

void InputMapper::Apply(engine::Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    focus_.Follow(*scene);
    const bool padOnControls = pads_.count > 0 && focus_.Pad(PadAxes(pads_.left), Seconds(), *scene);
    glm::vec2 move = KeyboardAxes();
    // Keys win over the pad's stick, and a stick busy moving the ring doesn't move the player too.
    if (glm::length(move) == 0.0f && !padOnControls) {
        move = PadAxes(pads_.left);
    }
    const glm::vec2 look = PadAxes(pads_.right);
    // Only touch a stick while a key or pad drives it, and centre it once when they let go, so a finger
    // dragging the on-screen stick is never overridden.
    const auto drive = [](engine::Joystick* stick, const glm::vec2& axes, bool& driven) {
        // Returning early leaves driven as it was, so a stick whose key was let go under a finger
        // is centred once the finger lifts.
        if (stick == nullptr || stick->Held()) {
            return;
        }
        const bool active = glm::length(axes) > 0.0f;
        if (active || driven) {
            stick->SetAxes(axes.x, axes.y);
        }
        driven = active;
    };
    drive(WidgetBindings::MoveStick(*scene), move, stickDriven_);
    drive(WidgetBindings::LookStick(*scene), look, lookDriven_);
    if (glm::length(move) > 0.0f || glm::length(look) > 0.0f) {
        activity_ = true;
    }
}

void InputMapper::Forget() {
    pressedObjects_.clear();
    focus_.Forget();
    floating_.Forget();
    stickDriven_ = false;
    lookDriven_ = false;
}

bool InputMapper::Pressed(std::uint64_t objectId) const {
    return std::any_of(pressedObjects_.begin(), pressedObjects_.end(),
                       [objectId](const auto& entry) { return entry.second == objectId; });
}

bool InputMapper::TakeActivity() {
    const bool any = activity_;
    activity_ = false;
    return any;
}

} // namespace frontend
