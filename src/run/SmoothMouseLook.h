#pragma once

#include "engine/Component.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
class Joystick;
}

// Leans its object away from its start rotation while the look stick is deflected.
class SmoothMouseLook : public engine::Component {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 5.0f;
    float sensitivityY = 5.0f;
    engine::Joystick* joystick = nullptr;

    void Start() override;
    void Update() override;
    void LookTo();

private:
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
