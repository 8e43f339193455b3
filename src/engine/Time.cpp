/*
 * Answers clock queries from the active scene, which is looked up on each call, so a scene change
 * takes effect at once; without a scene the answer is zero.
 */
#include "engine/Time.h"

#include "engine/EngineState.h"
#include "engine/Scene.h"

namespace engine {

float Time::DeltaTime() {
    const Scene* scene = EngineState::ActiveScene();
    return scene != nullptr ? scene->DeltaTime() : 0.0f;
}

float Time::Elapsed() {
    const Scene* scene = EngineState::ActiveScene();
    return scene != nullptr ? static_cast<float>(scene->Elapsed()) : 0.0f;
}

std::uint64_t Time::FrameCount() {
    const Scene* scene = EngineState::ActiveScene();
    return scene != nullptr ? scene->FrameCount() : 0;
}

} // namespace engine
