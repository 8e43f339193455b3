#pragma once

#include "model/Player.h"
#include "model/save/PlayerGraphWriter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Assets::Scriptts::Models {

// Keeps GameManager::Player in memory and in the save file at GameManager::DataPath.
// The file is replaced crash-safe; a file that cannot be read is kept aside, never overwritten.
class DataManagement {
public:
    DataManagement() = delete;

    // Loads only when no record is in memory yet.
    static void InitializePlayerData();
    // Reads the save file into GameManager::Player, or creates a new player when there is none. A file
    // that does not read as a player record is renamed to player.pj.unreadable-<date>-<time> (a FIFO or a
    // device is left as it is and never saved over), a warning says why, and a new player is created. A
    // record with nulls the game cannot play with is mended (RecordMending) with a warning, and its file
    // is copied to player.pj.mended-<date>-<time> before the first save over it.
    static void LoadData();
    // Writes GameManager::Player to the save file: a new file beside it, synced, renamed over it; the first
    // save of a launch first keeps the file it replaces as the newest of three backups. When
    // that fails the old file stays as it was and a warning says why. Without a DataPath nothing is
    // written. A record read from a file is saved under the library name that file gave it.
    static void SaveData();
    // Replaces the record by a blank level-1 one (no starting items, sound off) and saves it.
    static void ResetPlayer();

    // A first-launch record: level 1, 1 health potion, 3 mana potions, 20 bone coins, sound on.
    static std::shared_ptr<Player> CreateNewPlayer();

    // Called after every save attempt when set (tests count saves through it).
    static std::function<void()> SaveHook;

    // What the save path remembers between calls, each with its start value.
    struct Session {
        // The graph of the last save, refilled by the next one.
        std::optional<PlayerGraphWriter> writer;
        // The record last read from a file and the library its file named: saving that record keeps the name.
        std::weak_ptr<Player> readRecord;
        std::string readLibrary;
        // A save file that could be neither read nor moved aside: never written over.
        std::string keptPath;
        // A file read with nulls and mended in memory: its bytes, and where they go before the first save.
        std::vector<std::uint8_t> mendedOriginal;
        std::string mendedCopy;
        // The first save of a launch rotates the backups (SaveBackups).
        bool backupsRotated = false;
    };
    static const Session& CurrentSession();
    // Back to the start values, SaveHook included.
    static void ResetSession();
};

} // namespace Assets::Scriptts::Models
