/*
 * Answers a collider's questions through its game object and, when the collider leaves a scene,
 * has that scene's physics world forget it.
 */
#include "engine/Collider.h"

#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"

namespace engine {

bool Collider::CompareTag(const std::string& tag) const {
    return gameObject().CompareTag(tag);
}

void Collider::Leave(Scene& scene) {
    scene.Physics().Forget(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

} // namespace engine
