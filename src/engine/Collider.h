#pragma once

#include "engine/ColliderShape.h"
#include "engine/Component.h"

#include <cstdint>
#include <string>

namespace engine {

class Rigidbody;

// A physics volume. Pairs in which at least one collider is a trigger report contact begin and end
// (OnTriggerEnter/Exit) to the components of both objects, and to the object of an attached rigid body
// in a parent; a pair counts while it overlaps. Colliders of the same object never pair. When a collider
// goes away (removed, deactivated, disabled) its open pairs end and the other side hears the exit.
class Collider : public Component {
public:
    glm::vec3 center{0.0f}; // local
    bool isTrigger = false;

    bool CompareTag(const std::string& tag) const;
    // The nearest rigid body on this object or a parent.
    Rigidbody* AttachedRigidbody() const;
    // The volume in world space, through the object's transform.
    virtual ColliderShape WorldShape() const = 0;

    // Engine bookkeeping: the collider's place in the scene's registration order.
    std::uint64_t contactKey = 0;
};

} // namespace engine
