// Frames of the real renderer at 1280 x 720 on whatever GL the machine has (Mesa's software renderer
// here), each finished before the next; run under taskset to pin the cores.
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "frontend/DemoScene.h"
#include "frontend/GameLoop.h"
#include "model/GameManager.h"
#include "run/spawnerManager.h"
#include "scenes/SceneRegistry.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

frontend::GameLoop& Loop() {
    static std::unique_ptr<frontend::GameLoop> loop = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto made = std::make_unique<frontend::GameLoop>();
        frontend::GameLoop::Settings settings;
        settings.window.vsync = false;
        settings.fixedStep = true;
        settings.pauseOnFocusLoss = false;
        std::string error;
        if (!made->Start(settings, error)) {
            std::cerr << error << '\n';
            std::exit(1);
        }
        frontend::DemoScene::Register(15);
        engine::SceneManager::LoadScene(frontend::DemoScene::Name);
        return made;
    }();
    return *loop;
}

// A crypt with 15 monsters, four torches and the whole run interface: one engine frame and one drawn frame.
void CryptFrame(benchmark::State& state) {
    frontend::GameLoop& loop = Loop();
    for (auto _ : state) {
        loop.Frame(1.0f / 60.0f);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CryptFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The same with the timer label changing every frame, as the run's clock does.
void CryptFrameWithTickingClock(benchmark::State& state) {
    frontend::GameLoop& loop = Loop();
    auto* timer = engine::SceneManager::Current()->Find("Timer")->GetComponent<engine::Label>();
    int tick = 0;
    for (auto _ : state) {
        timer->text = std::to_string(150 - (tick++ % 150));
        loop.Frame(1.0f / 60.0f);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CryptFrameWithTickingClock)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The real crypt scene with its spawners made to fill it to the 15-monster cap; drawn only, so the
// monsters stand where they appeared and the run never ends under the benchmark.
void GameZoneFrame(benchmark::State& state) {
    frontend::GameLoop& loop = Loop();
    RegisterScenes();
    // Through the hub, which enters the player record, as a player would.
    engine::SceneManager::LoadScene(RestZoneSceneName);
    for (int frame = 0; frame < 5; ++frame) {
        loop.Frame(1.0f / 60.0f);
    }
    engine::SceneManager::LoadScene("GameZone");
    for (int frame = 0; frame < 5; ++frame) {
        loop.Frame(1.0f / 60.0f);
    }
    using Assets::Scriptts::Models::GameManager;
    for (int attempt = 0; attempt < 200 && GameManager::MonstersInScene < 15; ++attempt) {
        for (spawnerManager* spawner : engine::SceneManager::Current()->FindObjectsOfType<spawnerManager>()) {
            spawner->SpawnMonster();
        }
        loop.Frame(1.0f / 600.0f);
    }
    // A few seconds for them to walk in from the spawn points towards the hero.
    for (int frame = 0; frame < 150 && engine::SceneManager::CurrentName() == "GameZone"; ++frame) {
        loop.Frame(1.0f / 60.0f);
    }
    const glm::ivec2 size = loop.GetBackend().DrawableSize();
    if (const char* keep = std::getenv("SPELLCRYPT_SHOTS")) {
        std::string error;
        loop.SaveScreenshot(std::string(keep) + "/bench-gamezone.png", error);
    }
    for (auto _ : state) {
        loop.GetRenderer().Draw(engine::SceneManager::Current(), size, {});
        loop.GetBackend().Gl().Finish();
    }
    state.counters["monsters"] = GameManager::MonstersInScene;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(GameZoneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
