/*
 * Turns the camera by fading sine waves around the rotation it had at Start, so each frame's tilt
 * replaces the last and nothing adds up. Shake sets a strength and a countdown; LateUpdate runs
 * the countdown down and writes the rotation.
 */
#include "scenes/GameZoneCameraShake.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

void GameZoneCameraShake::Start() {
    rest_ = transform().LocalRotation();
}

void GameZoneCameraShake::Shake(float strength) {
    // What is left of the running shake: strength 0.8 with half its time gone counts as 0.4, so a
    // new 0.5 takes over.
    const float now = left_ > 0.0f ? strength_ * left_ / seconds : 0.0f;
    if (strength >= now) {
        strength_ = std::clamp(strength, 0.0f, 1.0f);
        left_ = seconds;
    }
}

void GameZoneCameraShake::LateUpdate() {
    if (!engine::Application::Presented()) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    time_ += dt;
    left_ = std::max(0.0f, left_ - dt);
    const float amount = seconds > 0.0f ? strength_ * left_ / seconds * mostDegrees : 0.0f;
    // Two quick waves out of step, so the shake has no one direction.
    const glm::vec3 degrees{std::sin(time_ * 53.0f) * amount, std::sin(time_ * 41.0f + 1.3f) * amount,
                            std::sin(time_ * 37.0f + 2.1f) * amount * 0.5f};
    transform().SetLocalRotation(rest_ * glm::quat(glm::radians(degrees)));
}
