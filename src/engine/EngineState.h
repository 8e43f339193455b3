#pragma once

#include "engine/AudioOutput.h"
#include "engine/CanvasScaleMode.h"
#include "engine/Haptics.h"
#include "engine/PointerEvent.h"
#include "engine/SceneManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// The one home of the engine's process state, behind its statics (SceneManager, Screen, Canvas, Input,
// Audio, Haptics, Application); internal. Every value's start value is written here and nowhere else.
// Counters that hand out ids (objects, voices, transform versions) live beside their users: an id is
// never reused, not even after a reset.
class EngineState {
public:
    static EngineState& Get();
    // The scene being ticked, else the current one; null before the first load.
    static Scene* ActiveScene();
    // The current scene goes (its objects hear OnDestroy while everything else is still in place), then
    // every value goes back to its start.
    static void Reset();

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

    Haptics::Output hapticsOutput;
    bool hapticsEnabled = true;
    long hapticsCount = 0;
    bool paused = false;
};

} // namespace engine
