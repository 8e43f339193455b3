#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// A collider in world space, the form every overlap and ray test works on.
struct ColliderShape {
    enum class Kind { Sphere, Capsule, Box };
    Kind kind = Kind::Sphere;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Sphere and capsule: radius; capsule: the two centres of its end spheres.
    float radius = 0.0f;
    glm::vec3 segmentA{0.0f};
    glm::vec3 segmentB{0.0f};
    // Box: half the size along its own axes.
    glm::vec3 halfExtents{0.0f};
    // Radius of a sphere around center that holds the whole shape.
    float boundingRadius = 0.0f;
    // The world axis-aligned box that holds the whole shape.
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    bool BoundsOverlap(const ColliderShape& other) const {
        return boundsMin.x <= other.boundsMax.x && other.boundsMin.x <= boundsMax.x &&
               boundsMin.y <= other.boundsMax.y && other.boundsMin.y <= boundsMax.y &&
               boundsMin.z <= other.boundsMax.z && other.boundsMin.z <= boundsMax.z;
    }
};

} // namespace engine
