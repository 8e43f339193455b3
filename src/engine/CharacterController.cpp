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
    for (int iteration = 0; iteration < PushIterations; ++iteration) {
        const ColliderShape self = WorldShape();
        glm::vec3 total(0.0f);
        for (Collider* other : scene().Colliders()) {
            if (other == this || other->isTrigger || &other->gameObject() == &gameObject() ||
                !PhysicsWorld::Participates(*other)) {
                continue;
            }
            const ColliderShape shape = other->WorldShape();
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
