/*
 * Keeps the registered builders and the one current scene in EngineState and switches between
 * scenes. LoadScene builds at once only when no scene exists outside a frame; otherwise it records
 * the name, and Tick carries out the change after the scene's frame has returned. That way a scene
 * is not destroyed while its own code is still running.
 */
#include "engine/SceneManager.h"

#include "engine/EngineState.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace engine {

namespace {

void Build(const std::string& name) {
    EngineState& state = EngineState::Get();
    // A copy, so a builder that registers its own name again does not replace the function being
    // run.
    const auto builder = state.builders.at(name);
    state.current.reset();
    state.currentName = name;
    state.current = std::make_unique<Scene>(name);
    Scene& scene = *state.current;
    scene.BeginBuild();
    builder(scene);
    scene.EndBuild();
}

} // namespace

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    EngineState::Get().builders[name] = std::move(builder);
}

bool SceneManager::HasBuilder(const std::string& name) {
    return EngineState::Get().builders.count(name) > 0;
}

void SceneManager::LoadScene(const std::string& name) {
    EngineState& state = EngineState::Get();
    if (!HasBuilder(name)) {
        platform::Log::Warning("SceneManager: no scene named '" + name + "' is registered; staying in '" +
                               state.currentName + "'");
        return;
    }
    if (state.current == nullptr && !state.inFrame) {
        state.changePending = false;
        Build(name);
        return;
    }
    state.pendingName = name;
    state.changePending = true;
}

Scene* SceneManager::Current() {
    return EngineState::Get().current.get();
}

const std::string& SceneManager::CurrentName() {
    return EngineState::Get().currentName;
}

bool SceneManager::ChangePending() {
    return EngineState::Get().changePending;
}

void SceneManager::Tick(float deltaSeconds) {
    EngineState& state = EngineState::Get();
    if (state.current != nullptr) {
        state.inFrame = true;
        state.current->Tick(deltaSeconds);
        state.inFrame = false;
    }
    if (state.changePending) {
        // Cleared before building: a LoadScene call made by the builder finds a current scene,
        // sets the flag again and so waits for the next Tick.
        state.changePending = false;
        Build(state.pendingName);
    }
}

void SceneManager::Reset() {
    EngineState& state = EngineState::Get();
    state.current.reset();
    state.currentName.clear();
    state.pendingName.clear();
    state.changePending = false;
    state.inFrame = false;
    state.builders.clear();
    state.pointerQueue.clear();
}

} // namespace engine
