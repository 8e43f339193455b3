#pragma once

#include "engine/Component.h"

#include <glm/gtc/quaternion.hpp>

// Shakes the camera a little on heavy blows: small turns that die away, its position left to the follow.
class GameZoneCameraShake : public engine::Component {
public:
    // Degrees at full strength, and how long a shake lasts.
    float mostDegrees = 1.6f;
    float seconds = 0.3f;

    void Start() override;
    void LateUpdate() override;
    // `strength` from 0 to 1; a stronger shake replaces a weaker one.
    void Shake(float strength);
    float Strength() const { return strength_; }

private:
    glm::quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
    float strength_ = 0.0f;
    float left_ = 0.0f;
    float time_ = 0.0f;
};
