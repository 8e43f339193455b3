#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace frontend {

// A crypt-like room with a hero, monsters, torches and a full run interface, built from engine parts
// only: the front end's own fixture for tests and benchmarks, and what the program shows when no scene
// library is linked.
class DemoScene {
public:
    static constexpr const char* Name = "FrontendDemo";

    static void Build(engine::Scene& scene, int monsters = 15);
    // Registers the builder under Name.
    static void Register(int monsters = 15);
};

} // namespace frontend
