#pragma once

#include "engine/Ray.h"
#include "engine/RaycastHit.h"

#include <limits>
#include <vector>

namespace engine {

class Collider;
class Scene;

// Queries against the colliders of the current scene (active objects, enabled colliders).
class Physics {
public:
    // The nearest hit along the ray; triggers count unless excluded.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        bool includeTriggers = true);
    static bool Raycast(Scene& scene, const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        bool includeTriggers = true);
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                bool includeTriggers = true);
    // Whether this one collider, as it is now, would be among OverlapSphere's finds (triggers included).
    static bool Overlaps(const Collider& collider, const glm::vec3& center, float radius);
};

} // namespace engine
