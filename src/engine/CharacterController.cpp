#include "engine/CharacterController.h"

#include "engine/GameObject.h"
#include "engine/Geometry.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

namespace {

constexpr int PushIterations = 4;

} // namespace

CharacterController::CharacterController() {
    radius = 0.5f;
    height = 2.0f;
    direction = 1;
}

glm::vec3 CharacterController::Move(const glm::vec3& delta) {
    Transform& t = transform();
    const glm::vec3 start = t.Position();
    t.SetPosition(start + delta);
    grounded_ = false;
    // Nothing but this body moves while it is pushed out, so the solid volumes are gathered once; only those
    // that hang below this object follow it.
    solids_.clear();
    for (Collider* other : scene().Colliders()) {
        if (other == this || other->isTrigger || &other->gameObject() == &gameObject() ||
            !PhysicsWorld::Participates(*other)) {
            continue;
        }
        solids_.push_back({other, other->WorldShape(), Below(other->gameObject())});
    }
    for (int iteration = 0; iteration < PushIterations; ++iteration) {
        const ColliderShape self = WorldShape();
        glm::vec3 total(0.0f);
        for (Solid& solid : solids_) {
            if (solid.follows && iteration > 0) {
                solid.shape = solid.collider->WorldShape();
            }
            const ColliderShape& shape = solid.shape;
            if (!self.BoundsOverlap(shape)) {
                continue;
            }
            if (const auto push = Geometry::PushOut(self, shape)) {
                const float length = glm::length(*push);
                if (length > 0.0f && push->y / length >= groundNormalY) {
                    grounded_ = true;
                }
                total += *push;
            }
        }
        if (glm::dot(total, total) < 1e-12f) {
            break;
        }
        t.SetPosition(t.Position() + total);
    }
    const glm::vec3 moved = t.Position() - start;
    const float dt = Time::DeltaTime();
    velocity_ = dt > 0.0f ? moved / dt : glm::vec3(0.0f);
    return moved;
}

bool CharacterController::Below(const GameObject& object) const {
    for (const GameObject* up = object.Parent(); up != nullptr; up = up->Parent()) {
        if (up == &gameObject()) {
            return true;
        }
    }
    return false;
}

bool CharacterController::SimpleMove(const glm::vec3& velocity) {
    const float dt = Time::DeltaTime();
    verticalSpeed_ -= gravity * dt;
    Move(glm::vec3(velocity.x, 0.0f, velocity.z) * dt + glm::vec3(0.0f, verticalSpeed_ * dt, 0.0f));
    if (grounded_) {
        verticalSpeed_ = 0.0f;
    }
    return grounded_;
}

} // namespace engine
