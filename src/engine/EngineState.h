#pragma once

#include "engine/AudioOutput.h"
#include "engine/CanvasScaleMode.h"
#include "engine/PointerEvent.h"
#include "engine/SceneManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// Storage behind the engine's statics (SceneManager, Screen, Input, Audio, Application); internal.
class EngineState {
public:
    static EngineState& Get();
    // The scene being ticked, else the current one; null before the first load.
    static Scene* ActiveScene();

    std::map<std::string, SceneManager::Builder> builders;
    std::unique_ptr<Scene> current;
    std::string currentName;
    std::string pendingName;
    bool changePending = false;
    bool inFrame = false;
    Scene* ticking = nullptr;

    std::vector<PointerEvent> pointerQueue;
    int screenWidth = 1280;
    int screenHeight = 720;
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;

    std::shared_ptr<AudioOutput> audio;
    std::string persistentDataPath = ".";
    bool quitRequested = false;
    bool cursorVisible = true;
    bool presented = true;
    bool paused = false;
};

} // namespace engine
