// N live monsters of every kind gathered at a hero who stands still: a frame may cost at most 30 µs with 15,
// 200 µs with 100 and 1 ms with 1,000, growing linearly between them.
#include "AllocationCount.h"
#include "RunStage.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "model/GameManager.h"
#include "model/MonsterTypes.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "scenes/GameZone.h"
#include "scenes/GameZoneTunables.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::MonsterTypes;
using Assets::Scriptts::Models::ZoneTypes;

namespace {

constexpr float FrameSeconds = 1.0f / 30.0f;

// The hero outlives any crowd and the clock never runs out, so the frame stays the same frame.
void KeepGoing() {
    GameManager::Player->CurrentHealth = 1'000'000'000;
    GameManager::CurrentTime = 100.0f;
}

engine::Scene& CryptWithCrowd(int count) {
    RunStage::MakeHero(RunStage::Hero::New);
    GameManager::Player->ZonesStatus.Set(ZoneTypes::CriptSkeletons, 0);
    GameManager::SelectedZone = ZoneTypes::CriptSkeletons;
    engine::SceneManager::LoadScene(GameZoneSceneName);
    engine::SceneManager::Tick(FrameSeconds);
    engine::SceneManager::Tick(FrameSeconds);
    engine::Scene& scene = *engine::SceneManager::Current();
    for (engine::GameObject* root : scene.RootObjects()) {
        if (root->name.find("Spawns") != std::string::npos) {
            scene.Destroy(*root);
        }
    }
    engine::GameObject& holder = scene.CreateObject("Crowd");
    engine::Template kinds[7];
    for (int kind = 0; kind < 7; ++kind) {
        kinds[kind] = GameZoneMonsterTemplate(static_cast<MonsterTypes>(kind));
    }
    for (int i = 0; i < count; ++i) {
        // A disc around the hero; they walk in within the warm-up.
        const float angle = static_cast<float>(i) * 2.39996f;
        const float distance = 2.0f + 4.0f * std::sqrt(static_cast<float>(i) / static_cast<float>(count));
        const glm::vec3 at = GameZoneTunables::HeroStart +
                             glm::vec3{distance * std::cos(angle), 0.0f, distance * std::sin(angle)};
        scene.Instantiate(kinds[i % 7], holder, at, glm::quat{1.0f, 0.0f, 0.0f, 0.0f});
    }
    for (int frame = 0; frame < 150; ++frame) {
        KeepGoing();
        engine::SceneManager::Tick(FrameSeconds);
    }
    return scene;
}

void BM_Crowd(benchmark::State& state) {
    RunStage::Prepare();
    platform::Random::Seed(7);
    const int count = static_cast<int>(state.range(0));
    engine::Scene& scene = CryptWithCrowd(count);
    const std::size_t before = AllocationCount::Total();
    for (auto _ : state) {
        KeepGoing();
        engine::SceneManager::Tick(FrameSeconds);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount::Total() - before) / static_cast<double>(state.iterations());
    if (engine::SceneManager::Current() != &scene || GameManager::MonstersInScene != count) {
        state.SkipWithError("the crowd did not stay in the crypt");
    }
    state.counters["monsters"] = GameManager::MonstersInScene;
}
// The crowd keeps walking from frame to frame, so each size plays a fixed number of frames: two builds
// measured side by side then time the same frames.
BENCHMARK(BM_Crowd)->Arg(15)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Crowd)->Arg(100)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Crowd)->Arg(1000)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
