// A whole crypt run played by the bot, headless: the budget is 20 ms for the 150 s of game time.
#include "RunStage.h"

#include "engine/Scene.h"
#include "platform/Random.h"
#include "scenes/CryptBotRun.h"
#include "scenes/GameZone.h"

#include <benchmark/benchmark.h>

using Assets::Scriptts::Models::ZoneTypes;

namespace {

// args: frames per second, crypt level (0: a new hero in the first crypt; 9: a grown hero at its top level)
void BM_CryptRun(benchmark::State& state) {
    RunStage::Prepare();
    platform::Random::Seed(7);
    CryptBotRun::Options options;
    options.frameSeconds = 1.0f / static_cast<float>(state.range(0));
    options.level = static_cast<int>(state.range(1));
    options.crypt = ZoneTypes::CriptSkeletons;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        RunStage::MakeHero(options.level == 0 ? RunStage::Hero::New : RunStage::Hero::Grown);
        const CryptBotRun::Result run = CryptBotRun::Play(options);
        gameSeconds += static_cast<double>(run.seconds);
        benchmark::DoNotOptimize(run.kills);
    }
    state.counters["game_s_per_run"] =
        benchmark::Counter(gameSeconds / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CryptRun)
    ->Args({30, 0})
    ->Args({60, 0})
    ->Args({30, 9})
    ->Args({60, 9})
    ->Unit(benchmark::kMillisecond);

void BM_BuildGameZone(benchmark::State& state) {
    RunStage::Prepare();
    RunStage::MakeHero(RunStage::Hero::New);
    for (auto _ : state) {
        engine::Scene scene("GameZone");
        BuildGameZone(scene);
        benchmark::DoNotOptimize(scene.ObjectCount());
    }
}
BENCHMARK(BM_BuildGameZone)->Unit(benchmark::kMicrosecond);

} // namespace
