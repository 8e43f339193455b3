#pragma once

#include "engine/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    // The radius scales with the largest axis of the object's scale.
    const ColliderShape& WorldShape() const override;

private:
    ColliderShape Make() const;
};

} // namespace engine
