/*
 * Holds the engine's process state in one object made on first use.
 */
#include "engine/EngineState.h"

#include "engine/Scene.h"

namespace engine {

EngineState& EngineState::Get() {
    static EngineState state;
    return state;
}

void EngineState::Reset() {
    EngineState& state = Get();
    std::unique_ptr<Scene> leaving = std::move(state.current);
    // Destroyed before the assignment below, so code run by it still finds the other values,
    // though `current` is already null.
    leaving.reset();
    state = EngineState{};
}

Scene* EngineState::ActiveScene() {
    EngineState& state = Get();
    return state.ticking != nullptr ? state.ticking : state.current.get();
}

} // namespace engine
