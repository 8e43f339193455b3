#pragma once

#include "model/Player.h"

#include <functional>
#include <memory>

namespace Assets::Scriptts::Models {

// Keeps GameManager::Player in memory and in the save file at GameManager::DataPath.
class DataManagement {
public:
    DataManagement() = delete;

    // Loads only when no record is in memory yet.
    static void InitializePlayerData();
    // Reads the save file into GameManager::Player, or creates a new player when there is none.
    static void LoadData();
    // Writes GameManager::Player to the save file.
    static void SaveData();
    // Replaces the record by a blank level-1 one (no starting items, sound off) and saves it.
    static void ResetPlayer();

    // A first-launch record: level 1, 1 health potion, 3 mana potions, 20 bone coins, sound on.
    static std::shared_ptr<Player> CreateNewPlayer();

    // Called by SaveData when set; the file code installs the writer here.
    static std::function<void()> SaveHook;
};

} // namespace Assets::Scriptts::Models
