/*
 * Forwards each call to the shared EngineState and keeps no data of its own. Setters only store a
 * value; acting on it is left to the code that reads it back.
 */
#include "engine/Application.h"

#include "engine/EngineState.h"

namespace engine {

// The reference points into the engine state, so copy the string if it must outlive a later change
// of the path.
const std::string& Application::PersistentDataPath() {
    return EngineState::Get().persistentDataPath;
}

void Application::SetPersistentDataPath(const std::string& path) {
    EngineState::Get().persistentDataPath = path;
}

// Only raises a flag, which stays up until ClearQuitRequest or Reset.
void Application::Quit() {
    EngineState::Get().quitRequested = true;
}

bool Application::QuitRequested() {
    return EngineState::Get().quitRequested;
}

void Application::ClearQuitRequest() {
    EngineState::Get().quitRequested = false;
}

bool Application::CursorVisible() {
    return EngineState::Get().cursorVisible;
}

void Application::SetCursorVisible(bool visible) {
    EngineState::Get().cursorVisible = visible;
}

bool Application::Presented() {
    return EngineState::Get().presented;
}

void Application::SetPresented(bool presented) {
    EngineState::Get().presented = presented;
}

bool Application::Paused() {
    return EngineState::Get().paused;
}

void Application::SetPaused(bool paused) {
    EngineState::Get().paused = paused;
}

void Application::Reset() {
    EngineState::Reset();
}

} // namespace engine
