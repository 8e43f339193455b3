/*
 * Turns the stick's deflection into a rotation relative to the one the object started with. Start
 * saves that rotation and stops the rigid body from turning by itself; each Update then sets the
 * local rotation afresh, so nothing accumulates and a centred or absent stick gives the start
 * rotation back.
 */
#include "run/SmoothMouseLook.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/Rigidbody.h"
#include "engine/Transform.h"

namespace {

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
const glm::vec3 kLeft{-1.0f, 0.0f, 0.0f};

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

} // namespace

void SmoothMouseLook::Start() {
    engine::Application::SetCursorVisible(true);
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        body->freezeRotation = true;
    }
    originalRotation = transform().LocalRotation();
}

void SmoothMouseLook::Update() {
    LookTo();
}

void SmoothMouseLook::LookTo() {
    const float h = joystick != nullptr ? joystick->Horizontal() : 0.0f;
    const float v = joystick != nullptr ? joystick->Vertical() : 0.0f;
    switch (axes) {
    case RotationAxes::MouseXAndY:
        rotationY = v * sensitivityY;
        rotationX = h * sensitivityX;
        // The tilt applies first, then the turn, both within the start rotation. A deflection of
        // 0.5 at sensitivity 5 gives 2.5 degrees.
        transform().SetLocalRotation(originalRotation * AngleAxis(rotationX, kUp) *
                                     AngleAxis(rotationY, kLeft));
        break;
    case RotationAxes::MouseX:
        rotationX = h * sensitivityX;
        transform().SetLocalRotation(originalRotation * AngleAxis(rotationX, kUp));
        break;
    default:
        rotationY = v * sensitivityY;
        transform().SetLocalRotation(originalRotation * AngleAxis(rotationY, kLeft));
        break;
    }
}
