#pragma once

#include "engine/Component.h"
#include "engine/Ray.h"
#include "engine/SceneLists.h"

#include <glm/glm.hpp>

namespace engine {

// A perspective camera looking along its object's forward axis (+z).
class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};

    // World to OpenGL view space (the camera looks down -z there, so the view flips z: the world is
    // left-handed as seen through the camera, x to the right, y up).
    glm::mat4 ViewMatrix() const;
    // OpenGL clip space, depth -1..1.
    glm::mat4 ProjectionMatrix(float aspect) const;
    // A ray from the camera through a window pixel (origin top-left, y down).
    Ray ScreenPointToRay(const glm::vec2& screenPoint, const glm::vec2& screenSize) const;
    // Window pixel of a world point (origin top-left, y down); z is the distance along forward.
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint, const glm::vec2& screenSize) const;

    // The camera on the first active object tagged "MainCamera" in the current scene; null if none.
    static Camera* Main();

private:
    void Join(SceneLists& lists) override { lists.Add(*this); }
};

} // namespace engine
