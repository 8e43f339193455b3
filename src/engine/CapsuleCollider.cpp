/*
 * Turns a local capsule into a world-space segment with a radius, plus its bounds. As with the
 * box, WorldShape hands Kept the fields that Make reads and Make as the builder.
 */
#include "engine/CapsuleCollider.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace engine {

const ColliderShape& CapsuleCollider::WorldShape() const {
    return Kept({Bits(center.x), Bits(center.y), Bits(center.z), Bits(radius), Bits(height),
                 static_cast<std::uint32_t>(direction)},
                [this] { return Make(); });
}

ColliderShape CapsuleCollider::Make() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    // Keeps the index into the vectors valid; a direction of 5 is treated as 2, the z axis.
    const int axis = std::clamp(direction, 0, 2);
    const float axisScale = scale[axis];
    // The larger side scale is used so that the cross-section stays round under uneven scaling.
    const float sideScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    glm::vec3 localAxis(0.0f);
    localAxis[axis] = 1.0f;

    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = t.TransformPoint(center);
    shape.rotation = t.Rotation();
    shape.radius = radius * sideScale;
    // Half the distance between the cap centres: height 2 and radius 0.5 at scale 1 give 0.5. When
    // the height is below the diameter it becomes 0, which leaves a sphere.
    const float half = std::max(0.0f, 0.5f * height * axisScale - shape.radius);
    const glm::vec3 worldAxis = shape.rotation * localAxis;
    shape.segmentA = shape.center - worldAxis * half;
    shape.segmentB = shape.center + worldAxis * half;
    shape.boundingRadius = half + shape.radius;
    shape.boundsMin = glm::min(shape.segmentA, shape.segmentB) - glm::vec3(shape.radius);
    shape.boundsMax = glm::max(shape.segmentA, shape.segmentB) + glm::vec3(shape.radius);
    return shape;
}

} // namespace engine
