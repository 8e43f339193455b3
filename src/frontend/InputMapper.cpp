#include "frontend/InputMapper.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Joystick.h"
#include "engine/Scene.h"
#include "frontend/WidgetBindings.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {
constexpr float PadDeadZone = 0.18f;

struct KeyAction {
    SDL_Keycode key;
    PlayerAction action;
};
const KeyAction KeyActions[] = {
    {SDLK_SPACE, PlayerAction::Cast},
    {SDLK_1, PlayerAction::HealthPotion},
    {SDLK_KP_1, PlayerAction::HealthPotion},
    {SDLK_2, PlayerAction::ManaPotion},
    {SDLK_KP_2, PlayerAction::ManaPotion},
    {SDLK_BACKSPACE, PlayerAction::Back},
    {SDLK_b, PlayerAction::Back},
    {SDLK_TAB, PlayerAction::Settings},
    {SDLK_ESCAPE, PlayerAction::Close},
};

struct PadAction {
    SDL_GameControllerButton button;
    PlayerAction action;
};
const PadAction PadActions[] = {
    {SDL_CONTROLLER_BUTTON_A, PlayerAction::Cast},
    {SDL_CONTROLLER_BUTTON_X, PlayerAction::HealthPotion},
    {SDL_CONTROLLER_BUTTON_Y, PlayerAction::ManaPotion},
    {SDL_CONTROLLER_BUTTON_B, PlayerAction::Back},
    {SDL_CONTROLLER_BUTTON_START, PlayerAction::Settings},
};
} // namespace

InputMapper::~InputMapper() {
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad);
    }
}

int InputMapper::FingerFor(SDL_FingerID id, bool create) {
    const auto found = fingers_.find(id);
    if (found != fingers_.end()) {
        return found->second;
    }
    if (!create) {
        return -1;
    }
    const int finger = nextFinger_;
    nextFinger_ = nextFinger_ % 900 + 1;
    fingers_.emplace(id, finger);
    return finger;
}

void InputMapper::Down(int finger, const glm::vec2& point, const engine::Scene* scene) {
    engine::Input::PointerDown(finger, point);
    if (scene != nullptr) {
        if (const engine::GameObject* hit =
                engine::Canvas::HitTest(*scene, engine::Canvas::WindowToCanvas(point))) {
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
}

bool InputMapper::Handle(const SDL_Event& event, const engine::Scene* scene) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return Mouse(event, scene);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return Touch(event.tfinger, scene);
    case SDL_KEYDOWN:
        activity_ = true;
        heldKeys_.insert(event.key.keysym.scancode);
        return Key(event.key, scene);
    case SDL_KEYUP:
        heldKeys_.erase(event.key.keysym.scancode);
        return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        PadDevice(event.cdevice);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
        activity_ = true;
        return PadButton(event.cbutton, scene);
    default:
        return false;
    }
}

bool InputMapper::Mouse(const SDL_Event& event, const engine::Scene* scene) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) {
            return false;
        }
        Move(MouseFinger, glm::vec2(event.motion.x, event.motion.y) * windowScale_);
        return true;
    }
    // Touches arrive as finger events; their mouse echo would be a second pointer.
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return false;
    }
    const glm::vec2 point = glm::vec2(event.button.x, event.button.y) * windowScale_;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        Down(MouseFinger, point, scene);
    } else if (mouseDown_) {
        mouseDown_ = false;
        Up(MouseFinger, point);
    }
    return true;
}

bool InputMapper::Touch(const SDL_TouchFingerEvent& touch, const engine::Scene* scene) {
    if (touch.touchId == SDL_MOUSE_TOUCHID) {
        return false;
    }
    const glm::vec2 point = glm::vec2(touch.x, touch.y) * glm::vec2(drawable_);
    const int finger = FingerFor(touch.fingerId, touch.type == SDL_FINGERDOWN);
    if (finger < 0) {
        return false;
    }
    if (touch.type == SDL_FINGERDOWN) {
        Down(finger, point, scene);
    } else if (touch.type == SDL_FINGERMOTION) {
        Move(finger, point);
    } else {
        Up(finger, point);
        fingers_.erase(touch.fingerId);
    }
    return true;
}

void InputMapper::PadDevice(const SDL_ControllerDeviceEvent& device) {
    if (device.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(device.which)) {
            pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        }
    } else if (const auto found = pads_.find(device.which); found != pads_.end()) {
        SDL_GameControllerClose(found->second);
        pads_.erase(found);
    }
}

bool InputMapper::Key(const SDL_KeyboardEvent& key, const engine::Scene* scene) {
    if (key.repeat != 0) {
        return false;
    }
    for (const KeyAction& binding : KeyActions) {
        if (binding.key == key.keysym.sym) {
            Perform(binding.action, scene);
            return true;
        }
    }
    return false;
}

bool InputMapper::PadButton(const SDL_ControllerButtonEvent& button, const engine::Scene* scene) {
    for (const PadAction& binding : PadActions) {
        if (binding.button == button.button) {
            Perform(binding.action, scene);
            return true;
        }
    }
    return false;
}

bool InputMapper::Perform(PlayerAction action, const engine::Scene* scene) {
    if (scene == nullptr) {
        return false;
    }
    const engine::GameObject* button = WidgetBindings::ButtonFor(*scene, action);
    // With nothing to close, Escape goes back as the back key does.
    if (button == nullptr && action == PlayerAction::Close) {
        button = WidgetBindings::ButtonFor(*scene, PlayerAction::Back);
    }
    if (button == nullptr) {
        return false;
    }
    return engine::Input::ClickWidget(*button, KeyFinger);
}

glm::vec2 InputMapper::KeyboardAxes() const {
    const auto held = [this](SDL_Scancode a, SDL_Scancode b) {
        return heldKeys_.count(a) != 0 || heldKeys_.count(b) != 0;
    };
    glm::vec2 axes{0.0f};
    axes.x += held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) ? 1.0f : 0.0f;
    axes.x -= held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT) ? 1.0f : 0.0f;
    axes.y += held(SDL_SCANCODE_W, SDL_SCANCODE_UP) ? 1.0f : 0.0f;
    axes.y -= held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN) ? 1.0f : 0.0f;
    // Diagonals are no faster than straight moves.
    const float length = glm::length(axes);
    return length > 1.0f ? axes / length : axes;
}

glm::vec2 InputMapper::PadAxes(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const {
    glm::vec2 strongest{0.0f};
    for (const auto& [id, pad] : pads_) {
        // SDL's y grows downwards; the joystick's up is +1.
        const glm::vec2 axes{SDL_GameControllerGetAxis(pad, x) / 32767.0f,
                             -SDL_GameControllerGetAxis(pad, y) / 32767.0f};
        if (glm::length(axes) > glm::length(strongest)) {
            strongest = axes;
        }
    }
    const float length = glm::length(strongest);
    if (length < PadDeadZone) {
        return glm::vec2(0.0f);
    }
    return strongest / length * std::min(1.0f, (length - PadDeadZone) / (1.0f - PadDeadZone));
}

void InputMapper::Apply(engine::Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    glm::vec2 move = KeyboardAxes();
    if (glm::length(move) == 0.0f) {
        move = PadAxes(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    }
    const glm::vec2 look = PadAxes(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    // Only touch a stick while a key or pad drives it, and centre it once when they let go, so a finger
    // dragging the on-screen stick is never overridden.
    const auto drive = [](engine::Joystick* stick, const glm::vec2& axes, bool& driven) {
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
