/*
 * Keeps numbered copies of a save beside it, 1 being the newest, and puts one back on request.
 * Rotate, List and Restore judge files through ReadGood, which reports a failure as text instead
 * of throwing. Rotate and Restore add a backup through Push, and only after the save has read as
 * good, so a broken save does not displace a backup.
 */
#include "model/save/SaveBackups.h"

#include "model/save/RecordMending.h"
#include "model/save/SaveFile.h"
#include "platform/FileError.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace Assets::Scriptts::Models {
namespace {

// The bytes of the file when it is a good save; why not otherwise.
struct Reading {
    std::vector<std::uint8_t> bytes;
    std::string fault;
    int level = 0;
    int experience = 0;
};

// The bytes are stored before they are parsed, so a damaged file comes back with both bytes and a
// fault. A fault with no bytes means the file could not be read or was empty; Restore tells the
// two cases apart by this.
Reading ReadGood(const std::string& path) {
    Reading reading;
    try {
        reading.bytes = platform::Files::ReadWhole(path);
        const SavedPlayer saved = SaveFile::Read(reading.bytes);
        if (RecordMending::Needed(*saved.player)) {
            reading.fault = "holds nulls the game would mend";
        }
        reading.level = saved.player->Level;
        reading.experience = saved.player->CurrentExp;
    } catch (const std::exception& error) {
        reading.fault = error.what();
    }
    return reading;
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        throw platform::FileError("cannot move " + from + " to " + to + ": " + std::strerror(errno));
    }
}

// Backups move one down, the oldest goes, and `bytes` become backup 1.
void Push(const std::string& save, const std::vector<std::uint8_t>& bytes) {
    // Goes from the highest number down, so each backup moves into a place already vacated;
    // upwards, 1 would land on 2 before 2 had moved. A gap ends the shift: with 2 missing, 1
    // becomes 2 and 3 stays.
    for (int number = SaveBackups::Kept - 1; number >= 1; --number) {
        const std::string from = SaveBackups::PathOf(save, number);
        if (platform::Files::Exists(from)) {
            Rename(from, SaveBackups::PathOf(save, number + 1));
        }
    }
    platform::Files::WriteAtomic(SaveBackups::PathOf(save, 1), bytes);
}

} // namespace

std::string SaveBackups::PathOf(const std::string& save, int number) {
    return save + ".backup-" + std::to_string(number);
}

void SaveBackups::Rotate(const std::string& save) {
    // Done before the early returns, so leftovers go even when there is no save to back up.
    for (int number = 1; number <= Kept; ++number) {
        platform::Files::RemoveInterruptedWrites(PathOf(save, number));
    }
    if (!platform::Files::Exists(save)) {
        return;
    }
    const Reading current = ReadGood(save);
    if (!current.fault.empty()) {
        return;
    }
    // A launch that changed nothing would otherwise push an older save out for a copy of the same.
    if (platform::Files::Exists(PathOf(save, 1)) && ReadGood(PathOf(save, 1)).bytes == current.bytes) {
        return;
    }
    Push(save, current.bytes);
}

std::vector<SaveBackups::Entry> SaveBackups::List(const std::string& save) {
    std::vector<Entry> entries;
    for (int number = 1; number <= Kept; ++number) {
        const std::string path = PathOf(save, number);
        struct stat info {};
        // Missing numbers are skipped, but a damaged backup is still listed, with its fault.
        if (::stat(path.c_str(), &info) != 0) {
            continue;
        }
        const Reading reading = ReadGood(path);
        entries.push_back({number, path, reading.fault, reading.level, reading.experience, info.st_mtime});
    }
    return entries;
}

void SaveBackups::Restore(const std::string& save, int number) {
    if (number < 1 || number > Kept) {
        throw std::runtime_error("there are backups 1 to " + std::to_string(Kept) + ", not " +
                                 std::to_string(number));
    }
    const std::string path = PathOf(save, number);
    if (!platform::Files::Exists(path)) {
        throw std::runtime_error("no backup " + std::to_string(number) + " (" + path + ")");
    }
    // The bytes must be in memory before Push, which renames the files: when backup 1 is restored,
    // its path afterwards holds the save being replaced.
    const Reading chosen = ReadGood(path);
    if (!chosen.fault.empty()) {
        throw std::runtime_error(path + " is not a good save: " + chosen.fault);
    }
    if (platform::Files::Exists(save)) {
        const Reading current = ReadGood(save);
        if (current.fault.empty()) {
            Push(save, current.bytes);
        } else if (!current.bytes.empty()) {
            // Copied, not moved: a kill before the restore is written must still leave a save in place.
            platform::Files::WriteAtomic(platform::Files::UnusedName(save + ".replaced"), current.bytes);
        } else {
            // Nothing was read that could be copied, so the file itself is moved.
            platform::Files::MoveAside(save, ".replaced");
        }
    }
    platform::Files::WriteAtomic(save, chosen.bytes);
}

} // namespace Assets::Scriptts::Models
