#pragma once

#include "frontend/PlayerAction.h"

namespace engine {
class GameObject;
class Joystick;
class Scene;
} // namespace engine

namespace frontend {

// Finds the widgets that keys and gamepads drive by the action and stick role the scene gave them.
class WidgetBindings {
public:
    // The topmost button carrying the action that is active, interactable and the first thing a tap at its
    // centre would hit; null when there is none.
    static engine::GameObject* ButtonFor(const engine::Scene& scene, PlayerAction action);
    // The active stick with that role; null when there is none.
    static engine::Joystick* StickFor(const engine::Scene& scene, engine::StickRole role);
    static engine::Joystick* MoveStick(const engine::Scene& scene) {
        return StickFor(scene, engine::StickRole::Move);
    }
    static engine::Joystick* LookStick(const engine::Scene& scene) {
        return StickFor(scene, engine::StickRole::Look);
    }
};

} // namespace frontend
