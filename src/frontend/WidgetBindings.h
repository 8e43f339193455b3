#pragma once

#include "frontend/PlayerAction.h"

namespace engine {
class GameObject;
class Joystick;
class Scene;
} // namespace engine

namespace frontend {

// Finds the widgets that keys and gamepads drive, by the names the scenes give them: the topmost live
// button whose name holds one of the action's words, and the sticks by their place on the screen.
class WidgetBindings {
public:
    // Null when no such button is active, interactable and the first thing a tap at its centre would hit.
    static engine::GameObject* ButtonFor(const engine::Scene& scene, PlayerAction action);
    // The leftmost active joystick (movement) and, when there are two or more, the rightmost (looking).
    static engine::Joystick* MoveStick(const engine::Scene& scene);
    static engine::Joystick* LookStick(const engine::Scene& scene);
};

} // namespace frontend
