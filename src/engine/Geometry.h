#pragma once

#include "engine/ColliderShape.h"
#include "engine/Ray.h"

#include <optional>

namespace engine {

// Overlap, push-out and ray tests between world-space collider shapes; internal to the engine.
class Geometry {
public:
    struct RayResult {
        float distance;
        glm::vec3 normal;
    };

    static glm::vec3 ClosestPointOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& point);
    // The closest points of two segments, first on [p1, q1], second on [p2, q2].
    static std::pair<glm::vec3, glm::vec3> ClosestPointsOfSegments(const glm::vec3& p1, const glm::vec3& q1,
                                                                   const glm::vec3& p2, const glm::vec3& q2);
    static glm::vec3 ClosestPointOnBox(const ColliderShape& box, const glm::vec3& point);
    static bool Overlap(const ColliderShape& a, const ColliderShape& b);
    // How far to move the round shape `mover` (sphere or capsule) so that it no longer overlaps `other`.
    static std::optional<glm::vec3> PushOut(const ColliderShape& mover, const ColliderShape& other);
    static std::optional<RayResult> Intersect(const Ray& ray, const ColliderShape& shape);

private:
    // The point of the segment closest to the box, by a search along the segment (the distance is convex).
    static glm::vec3 SegmentPointNearestBox(const ColliderShape& box, const glm::vec3& a, const glm::vec3& b);
    static bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b);
    static std::optional<RayResult> IntersectSphere(const Ray& ray, const glm::vec3& center, float radius);
};

} // namespace engine
