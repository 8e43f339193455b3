/*
 * Copies the agent's current path corners into the line renderer on its own object at every
 * update, and hides the line while there is no agent or path.
 */
#include "run/NavigationDebugger.h"

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/NavMeshAgent.h"

void NavigationDebugger::Start() {
    lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
}

void NavigationDebugger::Update() {
    if (lineRenderer == nullptr) {
        return;
    }
    if (agentToDebug == nullptr || !agentToDebug->HasPath()) {
        lineRenderer->enabled = false;
        return;
    }
    const auto corners = agentToDebug->PathCorners();
    lineRenderer->SetPositionCount(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        lineRenderer->SetPosition(i, corners[i]);
    }
    // Turned back on only once the new corners are in place.
    lineRenderer->enabled = true;
}
