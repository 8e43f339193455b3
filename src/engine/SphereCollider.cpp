/*
 * Turns the collider's local centre and radius into a world-space sphere. WorldShape passes Kept
 * the bits of both fields, with Make as the way to build the shape.
 */
#include "engine/SphereCollider.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

const ColliderShape& SphereCollider::WorldShape() const {
    return Kept({Bits(center.x), Bits(center.y), Bits(center.z), Bits(radius)}, [this] { return Make(); });
}

ColliderShape SphereCollider::Make() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = t.TransformPoint(center);
    shape.rotation = t.Rotation();
    // The sphere stays round, so the largest axis decides: radius 0.5 under scale (1, -3, 2) gives
    // 1.5.
    shape.radius = radius * std::max({scale.x, scale.y, scale.z});
    shape.segmentA = shape.center;
    shape.segmentB = shape.center;
    shape.boundingRadius = shape.radius;
    shape.boundsMin = shape.center - glm::vec3(shape.radius);
    shape.boundsMax = shape.center + glm::vec3(shape.radius);
    return shape;
}

} // namespace engine
