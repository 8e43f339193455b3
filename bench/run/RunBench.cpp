// A whole crypt run played by the bot, headless: the budget is 20 ms for the 150 s of game time.
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "scenes/CryptBotRun.h"
#include "scenes/GameZone.h"
#include "scenes/SoundBank.h"

#include <benchmark/benchmark.h>
#include <filesystem>

using Assets::Scriptts::Models::DataManagement;
using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::TalentsTypes;
using Assets::Scriptts::Models::ZoneTypes;

namespace {

void Stage() {
    static bool ready = false;
    if (ready) {
        return;
    }
    ready = true;
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path().string());
    GameManager::Startup();
    DataManagement::SaveHook = nullptr;
    RegisterGameZone();
    engine::SceneManager::RegisterBuilder("RestZone",
                                          [](engine::Scene& scene) { scene.CreateObject("RestZone"); });
    GameManager::LoadScene = [](const std::string& name) { engine::SceneManager::LoadScene(name); };
    SoundBank::Clip(GameSounds::BtnClick); // made once per process, not per run
}

void Hero(int level, bool grown) {
    GameManager::Player = DataManagement::CreateNewPlayer();
    GameManager::Player->Level = level;
    if (grown) {
        for (auto [talent, rank] : {std::pair{TalentsTypes::PowerGrowth, 20},
                                    {TalentsTypes::UndeadArmor, 20},
                                    {TalentsTypes::BodyAndSoul, 20},
                                    {TalentsTypes::SoulDrain, 5},
                                    {TalentsTypes::DefensivePosition, 3},
                                    {TalentsTypes::AccurateShots, 2}}) {
            GameManager::Player->Talents
                .FindFirst([t = talent](const auto& row) { return row.Id == static_cast<int>(t); })
                ->CurrentLevel = rank;
        }
    }
    GameManager::IsFirstTime = true;
}

// args: frames per second, crypt level (0: a new hero in the first crypt; 9: a grown hero at its top level)
void BM_CryptRun(benchmark::State& state) {
    Stage();
    platform::Random::Seed(7);
    CryptBotRun::Options options;
    options.frameSeconds = 1.0f / static_cast<float>(state.range(0));
    options.level = static_cast<int>(state.range(1));
    options.crypt = ZoneTypes::CriptSkeletons;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        Hero(options.level == 0 ? 1 : 35, options.level != 0);
        const CryptBotRun::Result run = CryptBotRun::Play(options);
        gameSeconds += run.seconds;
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
    Stage();
    Hero(1, false);
    for (auto _ : state) {
        engine::Scene scene("GameZone");
        BuildGameZone(scene);
        benchmark::DoNotOptimize(scene.ObjectCount());
    }
}
BENCHMARK(BM_BuildGameZone)->Unit(benchmark::kMicrosecond);

} // namespace
