#pragma once

#include "engine/Component.h"
#include "engine/SceneLists.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A navigation agent on open ground: its path is the straight line to the destination. When
// updatePosition is on, the physics phase walks the object along it at `speed`; the path ends on arrival.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float stoppingDistance = 0.0f;
    bool updatePosition = true;
    bool isStopped = false;

    void SetDestination(const glm::vec3& destination);
    void ResetPath();
    bool HasPath() const { return hasPath_; }
    glm::vec3 Destination() const { return destination_; }
    // The corners of the current path, from the agent's position; empty without a path.
    std::vector<glm::vec3> PathCorners() const;
    float RemainingDistance() const;

    // Called by the physics phase.
    void Step(float deltaSeconds);

private:
    bool hasPath_ = false;
    glm::vec3 destination_{0.0f};
    void Join(SceneLists& lists) override { lists.Add(*this); }
};

} // namespace engine
