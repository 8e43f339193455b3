#pragma once

#include "model/Player.h"

#include <functional>
#include <memory>

namespace Assets::Scriptts::Models {

// Keeps GameManager::Player in memory and in the save file at GameManager::DataPath.
// The file is replaced crash-safe; a file that cannot be read is kept aside, never overwritten.
class DataManagement {
public:
    DataManagement() = delete;

    // Loads only when no record is in memory yet.
    static void InitializePlayerData();
    // Reads the save file into GameManager::Player, or creates a new player when there is none. A file
    // that does not read as a player record is renamed to player.pj.unreadable-<date>-<time>, a warning
    // says why, and a new player is created.
    static void LoadData();
    // Writes GameManager::Player to the save file: a new file beside it, synced, renamed over it. When
    // that fails the old file stays as it was and a warning says why. Without a DataPath nothing is
    // written. A record read from a file is saved under the library name that file gave it.
    static void SaveData();
    // Replaces the record by a blank level-1 one (no starting items, sound off) and saves it.
    static void ResetPlayer();

    // A first-launch record: level 1, 1 health potion, 3 mana potions, 20 bone coins, sound on.
    static std::shared_ptr<Player> CreateNewPlayer();

    // Called after every save attempt when set (tests count saves through it).
    static std::function<void()> SaveHook;
};

} // namespace Assets::Scriptts::Models
