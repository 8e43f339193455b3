// Every crypt at its first, middle and top level with a new, a grown and a maxed hero: a 150 s run may
// cost at most 20 ms of CPU.
#include "RunStage.h"

#include "platform/Random.h"
#include "scenes/CryptBotRun.h"

#include <benchmark/benchmark.h>
#include <ctime>

using Assets::Scriptts::Models::ZoneTypes;

namespace {

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// args: crypt, crypt level, hero (0 new, 1 grown, 2 maxed). Iteration i plays seed 7 + i, so two builds
// measured side by side play the same runs.
void BM_CryptTable(benchmark::State& state) {
    RunStage::Prepare();
    CryptBotRun::Options options;
    options.crypt = static_cast<ZoneTypes>(state.range(0));
    options.level = static_cast<int>(state.range(1));
    const auto hero = static_cast<RunStage::Hero>(state.range(2));
    std::uint64_t seed = 7;
    double gameSeconds = 0.0;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        platform::Random::Seed(seed++);
        RunStage::MakeHero(hero);
        const double start = CpuSeconds();
        const CryptBotRun::Result run = CryptBotRun::Play(options);
        cpuSeconds += CpuSeconds() - start;
        gameSeconds += static_cast<double>(run.seconds);
        benchmark::DoNotOptimize(run.kills);
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    // The CPU a whole 150 s of this crypt costs, however long the runs lasted.
    state.counters["cpu_ms_per_150s"] = gameSeconds > 0.0 ? 1000.0 * cpuSeconds * 150.0 / gameSeconds : 0.0;
}
BENCHMARK(BM_CryptTable)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 5, 9}, {0, 1, 2}})
    ->ArgNames({"crypt", "level", "hero"})
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

} // namespace
