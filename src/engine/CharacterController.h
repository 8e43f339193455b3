#pragma once

#include "engine/CapsuleCollider.h"

#include <vector>

namespace engine {

// A character body: an upright capsule that moves at once, slides along non-trigger colliders ("walls")
// and stands on them (the ground is whatever solid collider lies below, e.g. a floor box).
class CharacterController : public CapsuleCollider {
public:
    CharacterController();

    float gravity = 9.81f;
    // Largest step the body climbs without treating it as a wall.
    float stepOffset = 0.3f;
    // Horizontal push-out below this share of vertical counts as wall, above as ground.
    float groundNormalY = 0.7f;

    // Moves by the world delta now, pushed out of solid colliders; returns the distance moved.
    glm::vec3 Move(const glm::vec3& delta);
    // Moves at the horizontal velocity (units per second) over Time::DeltaTime(), adding gravity to its own
    // vertical speed, which resets when grounded.
    bool SimpleMove(const glm::vec3& velocity);
    bool IsGrounded() const { return grounded_; }
    glm::vec3 Velocity() const { return velocity_; }

private:
    struct Solid {
        Collider* collider;
        ColliderShape shape;
        bool follows; // on a child of this object, so it moves with the body
    };

    void GatherSolids(const ColliderShape& self);
    bool Below(const GameObject& object) const;

    std::vector<Solid> solids_;
    glm::vec3 gatheredMin_{0.0f};
    glm::vec3 gatheredMax_{0.0f};
    bool grounded_ = false;
    float verticalSpeed_ = 0.0f;
    glm::vec3 velocity_{0.0f};
};

} // namespace engine
