/*
 * Prepares the crypt scene: sets the save path, initializes the player data and zones, activates
 * the selected crypt's object, starts the music and resets the monster counter.
 */
#include "run/sceneController.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "platform/Log.h"
#include "texts/AudioManager.h"

#include <string>

using Assets::Scriptts::Models::DataManagement;
using Assets::Scriptts::Models::GameManager;

void sceneController::Start() {
    const std::string& folder = engine::Application::PersistentDataPath();
    // Without a data folder the path stays empty instead of becoming a file at the root.
    GameManager::DataPath = folder.empty() ? std::string() : folder + "/player.pj";
    DataManagement::InitializePlayerData();
    // Zones that already exist are kept, along with whatever state they hold.
    if (!GameManager::Zones) {
        GameManager::InitializeZonesData();
    }
    InitializeSelectedZone();
    AudioManager::PlayIn(scene(), GameSounds::BatleTheme);
    GameManager::MonstersCounter = 0;
}

void sceneController::InitializeSelectedZone() {
    // A negative selection becomes a huge index here, so the single upper bound below rejects it
    // too.
    const auto index = static_cast<std::size_t>(GameManager::SelectedZone);
    if (index >= zones.size() || zones[index] == nullptr) {
        platform::Log::Warning("sceneController: no crypt object for crypt " +
                               std::to_string(static_cast<int>(GameManager::SelectedZone)));
        return;
    }
    zones[index]->SetActive(true);
}
