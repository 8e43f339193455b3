#pragma once

#include <functional>
#include <string>

namespace engine {

class Scene;

// The engine's one static: the registered scene builders and the current scene.
//
// One frame, Tick(dt), runs in this fixed order:
//   1. the current scene's frame (see Scene.h): time, Start, input, Update, timers and routines,
//      animators, physics and contacts, LateUpdate, delayed removals;
//   2. a pending scene change: the old scene is destroyed (OnDestroy on every component; its timers,
//      repeated calls and routines die with it), then the new one is built and its creation handlers run.
// The very first load, while no scene exists, builds the scene at once inside LoadScene, so a test or the
// front end can reach its objects before the first Tick.
// Input queued between frames is delivered in the next frame; fingers held on the old scene are dropped by
// a scene change.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Replaces an earlier builder of the same name.
    static void RegisterBuilder(const std::string& name, Builder builder);
    static bool HasBuilder(const std::string& name);
    // With no scene loaded (and outside a frame) the scene is built at once; otherwise the change happens
    // at the end of the current or next frame. The last request of a frame wins. An unknown name warns and
    // changes nothing.
    static void LoadScene(const std::string& name);
    // The loaded scene, null before the first load.
    static Scene* Current();
    static const std::string& CurrentName();
    static bool ChangePending();
    static void Tick(float deltaSeconds);
    // Destroys the current scene and forgets builders, queued input and pending changes (tests, shutdown).
    static void Reset();
};

} // namespace engine
