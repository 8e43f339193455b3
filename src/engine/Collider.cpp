#include "engine/Collider.h"

#include "engine/GameObject.h"
#include "engine/Rigidbody.h"

namespace engine {

bool Collider::CompareTag(const std::string& tag) const {
    return gameObject().CompareTag(tag);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

} // namespace engine
