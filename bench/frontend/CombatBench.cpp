// Whole frames of a crypt fight with the real front end: 15 monsters walking and striking, the hero
// casting, sparks and numbers flying, drawn at the window size in SPELLCRYPT_BENCH_SIZE (default
// 1280x720) with the scene at the scale the renderer picks. Run under taskset to pin the cores.
// SPELLCRYPT_BENCH_SHOT=file.png keeps the last frame.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "frontend/GameLoop.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "run/playerAttack.h"
#include "run/spawnerManager.h"
#include "scenes/SceneRegistry.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

using Assets::Scriptts::Models::GameManager;

namespace {

glm::ivec2 WindowSize() {
    int width = 1280;
    int height = 720;
    if (const char* size = std::getenv("SPELLCRYPT_BENCH_SIZE")) {
        std::sscanf(size, "%dx%d", &width, &height);
    }
    return {width, height};
}

frontend::GameLoop& Loop() {
    static std::unique_ptr<frontend::GameLoop> loop = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto made = std::make_unique<frontend::GameLoop>();
        frontend::GameLoop::Settings settings;
        const glm::ivec2 size = WindowSize();
        settings.window.width = size.x;
        settings.window.height = size.y;
        settings.window.vsync = false;
        settings.fixedStep = true;
        settings.pauseOnFocusLoss = false;
        std::string error;
        if (!made->Start(settings, error)) {
            std::cerr << error << '\n';
            std::exit(1);
        }
        RegisterScenes();
        return made;
    }();
    return *loop;
}

void Frames(frontend::GameLoop& loop, int count, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) {
        loop.Frame(seconds);
    }
}

// The crypt filled to its 15-monster cap, the monsters walked in around the hero.
void EnterFullCrypt(frontend::GameLoop& loop) {
    engine::SceneManager::LoadScene(RestZoneSceneName);
    Frames(loop, 5);
    engine::SceneManager::LoadScene("GameZone");
    Frames(loop, 5);
    for (int attempt = 0; attempt < 200 && GameManager::MonstersInScene < 15; ++attempt) {
        for (spawnerManager* spawner : engine::SceneManager::Current()->FindObjectsOfType<spawnerManager>()) {
            spawner->SpawnMonster();
        }
        Frames(loop, 1, 1.0f / 600.0f);
    }
    Frames(loop, 120);
}

// The hero holds out and keeps casting, and a fallen monster is replaced at once, so every frame has a
// fight of 15 in it.
void KeepFighting() {
    if (GameManager::MonstersInScene < 15) {
        const auto spawners = engine::SceneManager::Current()->FindObjectsOfType<spawnerManager>();
        if (!spawners.empty()) {
            spawners[static_cast<std::size_t>(GameManager::MonstersInScene) % spawners.size()]
                ->SpawnMonster();
        }
    }
    auto& player = *GameManager::Player;
    player.CurrentHealth = player.MaxHealth();
    player.CurrentMana = player.MaxMana();
    if (engine::GameObject* hero = engine::SceneManager::Current()->FindWithTag("Player")) {
        hero->GetComponent<playerAttack>()->Hit();
    }
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void CryptFight(benchmark::State& state) {
    frontend::GameLoop& loop = Loop();
    EnterFullCrypt(loop);
    std::vector<double> frames;
    double overlayPixels = 0.0;
    for (auto _ : state) {
        KeepFighting();
        const auto start = std::chrono::steady_clock::now();
        loop.Frame(1.0f / 60.0f);
        loop.GetBackend().Gl().Finish();
        overlayPixels += loop.GetRenderer().OverlayPixels();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (const char* shot = std::getenv("SPELLCRYPT_BENCH_SHOT")) {
        std::string error;
        if (!loop.SaveScreenshot(shot, error)) {
            std::cerr << error << '\n';
        }
    }
    std::sort(frames.begin(), frames.end());
    const auto at = [&frames](double share) {
        return frames.empty()
                   ? 0.0
                   : frames[std::min(frames.size() - 1,
                                     static_cast<std::size_t>(share * static_cast<double>(frames.size())))];
    };
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["monsters"] = GameManager::MonstersInScene;
    state.counters["scale"] =
        static_cast<double>(loop.GetRenderer().SceneScale(loop.GetBackend().DrawableSize()));
    state.counters["peak_MB"] = PeakMegabytes();
    // The interface's shader work per frame, which timing on a busy machine hides.
    state.counters["overlay_Mpx"] =
        overlayPixels / 1e6 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(CryptFight)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
