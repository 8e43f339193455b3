#pragma once

#include "frontend/PlayerAction.h"

#include <vector>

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
    // What keys and the pad move among: the controls (buttons, switches, sliders) a tap could reach on the
    // topmost open panel, what shows over it and the buttons that leave it; with no panel open, the
    // controls on no panel. The panel's come first, each group top to bottom, then left to right. None
    // while a stick the keys drive shows (in a run the arrows move the hero).
    static std::vector<engine::GameObject*> Focusable(const engine::Scene& scene);
    // The topmost open panel Focusable keeps to; null with none open (or while the keys drive a stick).
    static const engine::GameObject* OpenPanel(const engine::Scene& scene);
    // Whether a tap at the widget's centre would hit it (or one of its children).
    static bool Reachable(const engine::Scene& scene, const engine::GameObject& widget);
};

} // namespace frontend
