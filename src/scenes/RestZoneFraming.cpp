/*
 * Recomputes the camera's vertical angle from the window's aspect in each late update.
 */
#include "scenes/RestZoneFraming.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

void RestZoneFraming::LateUpdate() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    const glm::vec2 screen = engine::Screen::Size();
    if (camera == nullptr || screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    const float aspect = screen.x / screen.y;
    const float baseTangent = std::tan(glm::radians(baseFieldOfView) / 2.0f);
    // With the defaults the base tangent, 0.577, wins down to an aspect of about 1.25; at 9:16,
    // 0.72 / 0.5625 = 1.28 gives about 104 degrees.
    const float tangent = std::max(baseTangent, halfWidthTangent / aspect);
    camera->fieldOfView = glm::degrees(2.0f * std::atan(tangent));
}
