#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace Assets::Scriptts::Models {

// The last good saves, kept beside the save file as <save>.backup-1 (the newest) to <save>.backup-3.
// A good save is one that reads as a player record the game plays as it is. Every step renames or writes
// whole files crash-safe, so a kill at any point leaves each file either as it was or as it is meant to be.
class SaveBackups {
public:
    SaveBackups() = delete;

    static constexpr int Kept = 3;

    static std::string PathOf(const std::string& save, int number);

    // The current save, when good and not the same as the newest backup, becomes backup 1; the others
    // move one down and the oldest goes. Throws platform::FileError when a file cannot be moved or written.
    static void Rotate(const std::string& save);

    struct Entry {
        int number = 0;
        std::string path;
        // Empty for a good save; otherwise why it is not one.
        std::string fault;
        int level = 0;
        int experience = 0;
        std::time_t modified = 0;
    };
    // The backups that exist, newest first.
    static std::vector<Entry> List(const std::string& save);

    // Puts backup `number` back as the save; the save it replaces becomes a backup first (one that is not
    // a good save is kept as <save>.replaced). Throws std::runtime_error saying why
    // when that backup is missing or not a good save; nothing is changed then.
    static void Restore(const std::string& save, int number);
};

} // namespace Assets::Scriptts::Models
