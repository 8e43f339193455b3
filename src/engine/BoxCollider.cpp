/*
 * Turns the box's local center and size into a world-space shape with its bounds. WorldShape
 * passes Kept the bits of the fields that Make reads, along with Make itself as the builder.
 */
#include "engine/BoxCollider.h"

#include "engine/GameObject.h"

namespace engine {

const ColliderShape& BoxCollider::WorldShape() const {
    return Kept({Bits(center.x), Bits(center.y), Bits(center.z), Bits(size.x), Bits(size.y), Bits(size.z)},
                [this] { return Make(); });
}

ColliderShape BoxCollider::Make() const {
    const Transform& t = transform();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = t.TransformPoint(center);
    shape.rotation = t.Rotation();
    // The absolute value keeps extents positive under a mirrored scale: size 1 at scale -2 gives
    // 1.
    shape.halfExtents = 0.5f * glm::abs(size * t.LossyScale());
    shape.boundingRadius = glm::length(shape.halfExtents);
    const glm::mat3 axes = glm::mat3_cast(shape.rotation);
    glm::vec3 reach(0.0f);
    for (int i = 0; i < 3; ++i) {
        // Each rotated axis adds its share to the axis-aligned bounds. A unit box turned 45
        // degrees about y reaches about 0.707 in x and z, and 0.5 in y.
        reach += glm::abs(axes[i]) * shape.halfExtents[i];
    }
    shape.boundsMin = shape.center - reach;
    shape.boundsMax = shape.center + reach;
    return shape;
}

} // namespace engine
