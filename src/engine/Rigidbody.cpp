/*
 * Holds requested moves until ApplyPendingMove writes them to the transform, so Position gives the
 * old place until then.
 */
#include "engine/Rigidbody.h"

#include "engine/GameObject.h"

namespace engine {

glm::vec3 Rigidbody::Position() const {
    return transform().Position();
}

void Rigidbody::MovePosition(const glm::vec3& worldPosition) {
    // A second request before the apply replaces the first.
    pendingPosition_ = worldPosition;
}

void Rigidbody::MoveRotation(const glm::quat& worldRotation) {
    pendingRotation_ = worldRotation;
}

void Rigidbody::ApplyPendingMove() {
    if (pendingPosition_) {
        transform().SetPosition(*pendingPosition_);
        pendingPosition_.reset();
    }
    if (pendingRotation_) {
        transform().SetRotation(*pendingRotation_);
        pendingRotation_.reset();
    }
}

} // namespace engine
