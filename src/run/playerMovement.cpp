/*
 * Reads the movement stick each frame, passes its deflection to the animator and, outside the dead
 * zone, turns and moves the hero. The hero's object id is published first in every Update, even at
 * rest, because the monsters' Walk state finds the hero through it.
 */
#include "run/playerMovement.h"

#include "engine/Animator.h"
#include "engine/CharacterController.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/Transform.h"
#include "model/GameManager.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::ObjectHandle;

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
// Below this deflection the stick counts as released.
constexpr float kDeadZone = 0.1f;

} // namespace

void playerMovement::Start() {
    controller = gameObject().GetComponent<engine::CharacterController>();
    anim = gameObject().GetComponent<engine::Animator>();
}

void playerMovement::Update() {
    GameManager::PlayerPosition = ObjectHandle{gameObject().Id()};
    const float h = joystick != nullptr ? joystick->Horizontal() : 0.0f;
    const float v = joystick != nullptr ? joystick->Vertical() : 0.0f;
    const glm::vec3 direction{h, 0.0f, v};
    const float deflection = std::fabs(glm::length(direction));
    if (anim != nullptr) {
        anim->SetFloat("Speed", deflection);
    }
    // Returning before the turn keeps the last facing when the stick is released.
    if (deflection < kDeadZone) {
        return;
    }
    // Sideways comes first, so the angle is measured from forward: h 0, v 1 gives 0 degrees and h
    // 1, v 0 gives 90.
    const float degrees = std::atan2(h, v) * kRadiansToDegrees;
    transform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3{0.0f, 1.0f, 0.0f}));
    if (controller != nullptr) {
        // The direction is not normalised, so a half deflection asks for half the speed.
        controller->SimpleMove(direction * runSpeed);
    }
}
