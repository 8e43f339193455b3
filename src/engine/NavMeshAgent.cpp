/*
 * Walks an object straight to its destination, one step per call, until it is within
 * stoppingDistance; arriving clears the path, and a new destination starts another.
 */
#include "engine/NavMeshAgent.h"

#include "engine/GameObject.h"

namespace engine {

void NavMeshAgent::SetDestination(const glm::vec3& destination) {
    destination_ = destination;
    hasPath_ = true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
}

std::vector<glm::vec3> NavMeshAgent::PathCorners() const {
    if (!hasPath_) {
        return {};
    }
    return {transform().Position(), destination_};
}

float NavMeshAgent::RemainingDistance() const {
    return hasPath_ ? glm::distance(transform().Position(), destination_) : 0.0f;
}

void NavMeshAgent::Step(float deltaSeconds) {
    if (!hasPath_ || isStopped || !updatePosition) {
        return;
    }
    const glm::vec3 position = transform().Position();
    const glm::vec3 offset = destination_ - position;
    const float distance = glm::length(offset);
    const float step = speed * deltaSeconds;
    // Tests where the step would end, so a long step cannot overshoot. With distance 3, step 2.5
    // and stoppingDistance 1, the agent travels 2 and stops exactly 1 away.
    if (distance - step <= stoppingDistance) {
        // An agent already inside stoppingDistance stays put instead of backing away.
        const float travel = std::max(0.0f, distance - stoppingDistance);
        if (distance > 0.0f) {
            transform().SetPosition(position + offset / distance * travel);
        }
        hasPath_ = false;
        return;
    }
    transform().SetPosition(position + offset / distance * step);
}

} // namespace engine
