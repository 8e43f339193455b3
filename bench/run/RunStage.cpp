/*
 * Prepares the process-wide game state that crypt runs need and supplies the player record they
 * start from. Prepare comes first, since it starts GameManager and routes its scene changes to the
 * engine. MakeHero then replaces the global player, so calling it before each run discards the
 * progress of the last one.
 */
#include "RunStage.h"

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "scenes/GameZone.h"

#include <filesystem>
#include <utility>

using Assets::Scriptts::Models::DataManagement;
using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::TalentsTypes;

namespace RunStage {

void Prepare() {
    // Lets each benchmark call this freely: calls after the first return at once.
    static bool ready = false;
    if (ready) {
        return;
    }
    ready = true;
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path().string());
    // As the simulator plays: nothing drawn, nothing heard.
    engine::Application::SetPresented(false);
    GameManager::Startup();
    DataManagement::SaveHook = nullptr;
    RegisterGameZone();
    // A scene of one object stands in for the hub, so a load of that name succeeds at little cost.
    engine::SceneManager::RegisterBuilder("RestZone",
                                          [](engine::Scene& scene) { scene.CreateObject("RestZone"); });
    GameManager::LoadScene = [](const std::string& name) { engine::SceneManager::LoadScene(name); };
}

void MakeHero(Hero hero) {
    GameManager::Player = DataManagement::CreateNewPlayer();
    GameManager::IsFirstTime = true;
    auto& player = *GameManager::Player;
    if (hero == Hero::New) {
        return;
    }
    if (hero == Hero::Maxed) {
        player.Level = 100;
        for (auto& talent : player.Talents) {
            talent.CurrentLevel = talent.MaxLevel;
        }
        return;
    }
    // Only the grown hero gets this far; the other two have returned.
    player.Level = 35;
    // The first entry spells out std::pair to fix the element type for the braced entries after
    // it.
    for (auto [talent, rank] : {std::pair{TalentsTypes::PowerGrowth, 20},
                                {TalentsTypes::UndeadArmor, 20},
                                {TalentsTypes::BodyAndSoul, 20},
                                {TalentsTypes::SoulDrain, 5},
                                {TalentsTypes::DefensivePosition, 3},
                                {TalentsTypes::AccurateShots, 2}}) {
        // The result is dereferenced unchecked, so each listed talent must be in a new player's
        // table.
        player.Talents.FindFirst([t = talent](const auto& row) { return row.Id == static_cast<int>(t); })
            ->CurrentLevel = rank;
    }
}

const char* Name(Hero hero) {
    switch (hero) {
    case Hero::New:
        return "new";
    case Hero::Grown:
        return "grown";
    case Hero::Maxed:
        return "maxed";
    }
    return "?";
}

} // namespace RunStage
