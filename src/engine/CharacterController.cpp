/*
 * Moves a capsule body by applying the whole step first and then pushing it out of the solids it
 * overlaps. Move gathers nearby solids, sums their pushes, shifts the body and repeats until it
 * rests or the passes run out. SimpleMove adds gravity on top and relies on the grounded flag that
 * Move leaves behind.
 */
#include "engine/CharacterController.h"

#include "engine/GameObject.h"
#include "engine/Geometry.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Leaving one solid can press the body into another, as in a corner, so several passes are
// allowed; the limit bounds the cost when they never settle.
constexpr int PushIterations = 4;
// How far around the body solids are gathered; a push past it gathers again.
constexpr float GatherMargin = 1.0f;

bool Inside(const ColliderShape& shape, const glm::vec3& low, const glm::vec3& high) {
    return glm::all(glm::greaterThanEqual(shape.boundsMin, low)) &&
           glm::all(glm::lessThanEqual(shape.boundsMax, high));
}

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
    // Cleared on each move and set again by any pass that finds ground, so the flag describes the
    // latest Move only.
    grounded_ = false;
    for (int iteration = 0; iteration < PushIterations; ++iteration) {
        // A copy, so that all solids in this pass are tested against the same body shape.
        const ColliderShape self = WorldShape();
        if (iteration == 0 || !Inside(self, gatheredMin_, gatheredMax_)) {
            GatherSolids(self);
        }
        glm::vec3 total(0.0f);
        for (Solid& solid : solids_) {
            // Colliders on child objects moved along with the last push, so their stored shape is
            // out of date. In the first pass it was gathered just now.
            if (solid.follows && iteration > 0) {
                solid.shape = solid.collider->WorldShape();
            }
            const ColliderShape& shape = solid.shape;
            if (!self.BoundsOverlap(shape)) {
                continue;
            }
            if (const auto push = Geometry::PushOut(self, shape)) {
                const float length = glm::length(*push);
                // The y share of the push direction tells ground from wall. With the default 0.7,
                // a push of (0.1, 0.1, 0) gives 0.71 and counts as ground, while (0.2, 0.1, 0)
                // gives 0.45 and does not.
                if (length > 0.0f && push->y / length >= groundNormalY) {
                    grounded_ = true;
                }
                total += *push;
            }
        }
        // Compares the squared length, so a total push shorter than about 0.000001 units counts as
        // settled.
        if (glm::dot(total, total) < 1e-12f) {
            break;
        }
        t.SetPosition(t.Position() + total);
    }
    // Measured after the push-out, so walking into a wall shows up as a shorter move and a lower
    // velocity.
    const glm::vec3 moved = t.Position() - start;
    const float dt = Time::DeltaTime();
    // Frames of no time, as during a pause, report zero velocity instead of dividing by zero.
    velocity_ = dt > 0.0f ? moved / dt : glm::vec3(0.0f);
    return moved;
}

void CharacterController::GatherSolids(const ColliderShape& self) {
    // Nothing but this body moves while it is pushed out, so the solids near it are gathered once; only
    // those that hang below this object follow it. A solid beyond the margin cannot touch the body's bounds.
    gatheredMin_ = self.boundsMin - glm::vec3(GatherMargin);
    gatheredMax_ = self.boundsMax + glm::vec3(GatherMargin);
    ColliderShape region;
    region.boundsMin = gatheredMin_;
    region.boundsMax = gatheredMax_;
    solids_.clear();
    for (Collider* other : scene().Colliders()) {
        // The body must not be pushed by itself, by other colliders on its own object, or by
        // triggers, which do not block.
        if (other == this || other->isTrigger || &other->gameObject() == &gameObject() ||
            !PhysicsWorld::Participates(*other)) {
            continue;
        }
        const bool follows = Below(other->gameObject());
        const ColliderShape& shape = other->WorldShape();
        // Followers are kept whatever their distance, because their position changes with each
        // push and the region test holds only for solids that stay put.
        if (follows || region.BoundsOverlap(shape)) {
            solids_.push_back({other, shape, follows});
        }
    }
}

// Walks up the parents and starts above the given object, so this body's own object does not count
// as below itself.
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
    // Gravity goes into the speed before the step. From rest with a 0.02 second frame the speed
    // becomes -0.196 and the body sinks about 0.004 units, enough to touch the floor again and
    // stay grounded.
    verticalSpeed_ -= gravity * dt;
    // The y part of the given velocity is ignored; vertical motion comes from verticalSpeed_
    // alone.
    Move(glm::vec3(velocity.x, 0.0f, velocity.z) * dt + glm::vec3(0.0f, verticalSpeed_ * dt, 0.0f));
    if (grounded_) {
        // Without this reset the fall speed would keep growing while standing, and the body would
        // drop fast on stepping off a ledge.
        verticalSpeed_ = 0.0f;
    }
    return grounded_;
}

} // namespace engine
