#include "SaveFixtures.h"

#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/save/PlayerGraphReader.h"
#include "model/save/PlayerGraphWriter.h"
#include "model/save/SaveFile.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

using namespace Assets::Scriptts::Models;

namespace {

// A played record: the size and shape of a save after some hours of play.
const Player& Played() {
    static const Player played = SaveFixtures::PlayedPlayer();
    return played;
}

// As the game saves: one writer kept for the session, its graph refilled from the record each time.
void BM_SerializePlayed(benchmark::State& state) {
    PlayerGraphWriter writer(SaveFile::DefaultLibrary());
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveFile::Write(Played(), writer));
    }
}
BENCHMARK(BM_SerializePlayed);

// A writer of its own for every save: the whole graph is allocated each time.
void BM_SerializePlayedFresh(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveFile::Write(Played()));
    }
}
BENCHMARK(BM_SerializePlayedFresh);

void BM_DeserializePlayed(benchmark::State& state) {
    const auto bytes = SaveFile::Write(Played());
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveFile::Read(bytes));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DeserializePlayed);

// The halves of serializing and deserializing, to see where the time goes.
void BM_PlayedToGraphRefill(benchmark::State& state) {
    PlayerGraphWriter writer(SaveFile::DefaultLibrary());
    for (auto _ : state) {
        benchmark::DoNotOptimize(&writer.Update(Played()));
    }
}
BENCHMARK(BM_PlayedToGraphRefill);

void BM_PlayedToGraphFresh(benchmark::State& state) {
    const std::string library = SaveFile::DefaultLibrary();
    for (auto _ : state) {
        PlayerGraphWriter writer(library);
        benchmark::DoNotOptimize(&writer.Update(Played()));
    }
}
BENCHMARK(BM_PlayedToGraphFresh);

void BM_NrbfWritePlayed(benchmark::State& state) {
    PlayerGraphWriter writer(SaveFile::DefaultLibrary());
    const auto& graph = writer.Update(Played());
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::nrbf::Writer::Write(graph));
    }
}
BENCHMARK(BM_NrbfWritePlayed);

void BM_NrbfReadPlayed(benchmark::State& state) {
    const auto bytes = SaveFile::Write(Played());
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::nrbf::Reader::Read(bytes));
    }
}
BENCHMARK(BM_NrbfReadPlayed);

void BM_GraphToPlayed(benchmark::State& state) {
    const auto graph = platform::nrbf::Reader::Read(SaveFile::Write(Played()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerGraphReader::FromGraph(*graph.Root()));
    }
}
BENCHMARK(BM_GraphToPlayed);

// SaveData writes crash-safe (fsync of the file and its directory), then LoadData reads it back.
void BM_SaveDataLoadData(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "spellcrypt-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    GameManager::DataPath = dir + "/player.pj";
    for (auto _ : state) {
        GameManager::Player = std::make_shared<Player>(Played());
        DataManagement::SaveData();
        GameManager::Player.reset();
        DataManagement::LoadData();
        benchmark::DoNotOptimize(GameManager::Player);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveDataLoadData)->Unit(benchmark::kMicrosecond);

} // namespace
