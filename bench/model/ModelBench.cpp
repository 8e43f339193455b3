#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Assets::Scriptts::Models;

void LoadedGame() {
    GameManager::ResetForTests();
    GameManager::Startup();
    GameManager::InitializeZonesData();
    GameManager::Player = DataManagement::CreateNewPlayer();
    GameManager::SetPlayerStatus();
    platform::Random::Seed(1);
}

// A screen fills its texts this way; the last key is the worst case of the linear scan.
void BM_GetTranslation(benchmark::State& state) {
    LoadedGame();
    GameManager::Player->SelectedLanguage = Culture::English;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameManager::GetTranslation(Dictionary::OthersNoMana));
    }
}
BENCHMARK(BM_GetTranslation);

void BM_CreateNewPlayer(benchmark::State& state) {
    LoadedGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataManagement::CreateNewPlayer());
    }
}
BENCHMARK(BM_CreateNewPlayer);

// Every spawn builds one record and every death rolls its loot.
void BM_SpawnAndLoot(benchmark::State& state) {
    LoadedGame();
    for (auto _ : state) {
        const Enemy enemy(MonsterTypes::Ghoul);
        benchmark::DoNotOptimize(enemy.GetLoot());
    }
}
BENCHMARK(BM_SpawnAndLoot);

// The talents screen reads every lock and requisite text when it refreshes.
void BM_TalentsScreenRefresh(benchmark::State& state) {
    LoadedGame();
    for (auto _ : state) {
        for (auto& talent : GameManager::Player->Talents) {
            benchmark::DoNotOptimize(talent.IsLocked());
            benchmark::DoNotOptimize(talent.UnlockRequisit());
        }
    }
}
BENCHMARK(BM_TalentsScreenRefresh);

void BM_DamageRead(benchmark::State& state) {
    LoadedGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameManager::Player->Damage());
    }
}
BENCHMARK(BM_DamageRead);

} // namespace
