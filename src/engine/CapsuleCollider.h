#pragma once

#include "engine/Collider.h"

namespace engine {

// A capsule along one local axis: height is the whole length, end caps included.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1; // 0 = x, 1 = y, 2 = z

    const ColliderShape& WorldShape() const override;

private:
    ColliderShape Make() const;
};

} // namespace engine
