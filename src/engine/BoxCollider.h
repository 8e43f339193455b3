/*
 * A box-shaped collider; its size holds full edge lengths before the transform's scale.
 */
#pragma once

#include "engine/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    const ColliderShape& WorldShape() const override;

private:
    ColliderShape Make() const;
};

} // namespace engine
