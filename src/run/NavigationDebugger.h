#pragma once

#include "engine/Component.h"

namespace engine {
class LineRenderer;
class NavMeshAgent;
} // namespace engine

// Draws a navigation agent's planned path as a line.
class NavigationDebugger : public engine::Component {
public:
    void Start() override;
    void Update() override;

    // Set by the scene.
    void SetAgent(engine::NavMeshAgent* agent) { agentToDebug = agent; }

private:
    engine::NavMeshAgent* agentToDebug = nullptr;
    engine::LineRenderer* lineRenderer = nullptr;
};
