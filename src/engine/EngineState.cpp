#include "engine/EngineState.h"

#include "engine/Scene.h"

namespace engine {

EngineState& EngineState::Get() {
    static EngineState state;
    return state;
}

Scene* EngineState::ActiveScene() {
    EngineState& state = Get();
    return state.ticking != nullptr ? state.ticking : state.current.get();
}

} // namespace engine
