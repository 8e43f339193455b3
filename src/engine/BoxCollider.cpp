#include "engine/BoxCollider.h"

#include "engine/GameObject.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = t.TransformPoint(center);
    shape.rotation = t.Rotation();
    shape.halfExtents = 0.5f * glm::abs(size * t.LossyScale());
    shape.boundingRadius = glm::length(shape.halfExtents);
    return shape;
}

} // namespace engine
