#pragma once

#include "engine/Component.h"
#include "engine/SceneLists.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace engine {

// A kinematic body: MovePosition asks for a position that the physics phase applies, so contacts are
// computed where the body ends the frame. No gravity or forces.
class Rigidbody : public Component {
public:
    bool freezeRotation = false;
    bool isKinematic = true;

    // The body's world position: a move requested this frame counts once applied.
    glm::vec3 Position() const;
    void MovePosition(const glm::vec3& worldPosition);
    void MoveRotation(const glm::quat& worldRotation);
    bool HasPendingMove() const { return pendingPosition_.has_value(); }

    // Called by the physics phase.
    void ApplyPendingMove();

private:
    std::optional<glm::vec3> pendingPosition_;
    std::optional<glm::quat> pendingRotation_;
    void Join(SceneLists& lists) override { lists.Add(*this); }
};

} // namespace engine
