#pragma once

#include "engine/Component.h"

namespace engine {
class Animator;
class CharacterController;
class Joystick;
} // namespace engine

// Moves and turns the hero by the movement stick, and publishes where the hero is.
class playerMovement : public engine::Component {
public:
    engine::Joystick* joystick = nullptr;
    float runSpeed = 0.6f;
    engine::Animator* anim = nullptr;
    engine::CharacterController* controller = nullptr;

    void Start() override;
    void Update() override;
};
