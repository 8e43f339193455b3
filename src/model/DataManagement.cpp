/*
 * Loads the player record into GameManager::Player and writes it back, with the file-scope session
 * carrying facts from the load to later saves. LoadData ends with a player in memory whether the
 * file was good, mendable, unreadable or absent. What it learns on the way (a path to leave alone,
 * original bytes to keep, the library name) steers Write, where a save passes three steps in
 * order: refuse a kept path, copy a mended original, rotate the backups. Only then is the file
 * replaced.
 */
#include "model/DataManagement.h"

#include "model/GameManager.h"
#include "model/PlayerNotices.h"
#include "model/save/PlayerGraphWriter.h"
#include "model/save/RecordMending.h"
#include "model/save/SaveBackups.h"
#include "model/save/SaveFile.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <ctime>
#include <exception>

namespace Assets::Scriptts::Models {
namespace {

DataManagement::Session session;

// Compares by identity, not content: a record made by CreateNewPlayer or ResetPlayer is another
// object and gets the default library, even after a file was read.
std::string LibraryOf(const std::shared_ptr<Player>& player) {
    return player == session.readRecord.lock() ? session.readLibrary : SaveFile::DefaultLibrary();
}

// ".<what>-<date>-<time>", in UTC.
std::string Stamp(const char* what) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The formatted text takes 16 characters (dash, 8 digits, dash, 6 digits) plus the terminator,
    // so 17 of the 32 bytes are used.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S", &utc);
    return std::string(".") + what + stamp;
}

// Touches memory only; no file appears until the next SaveData.
void StartNew() {
    GameManager::Player = DataManagement::CreateNewPlayer();
}

// Keeps the bad file under a new name so that the next save cannot overwrite it. A folder, a FIFO or a
// device holds no save to keep and is none of the game's to move: it is left where it is, never saved over.
void SetAside(const std::string& path, const std::string& reason) {
    // Tested before the move, because MoveAside would otherwise be tried on something that must
    // stay in place.
    if (platform::Files::IsSpecial(path)) {
        session.keptPath = path;
        platform::Log::Warning("save file " + path + " cannot be read (" + reason +
                               "); left as it is; starting with a new player that will not be saved over it");
        return;
    }
    try {
        // After a successful move the path is free and keptPath stays unset, so the next save
        // writes there normally.
        const std::string aside = platform::Files::MoveAside(path, Stamp("unreadable"));
        platform::Log::Warning("save file " + path + " cannot be read (" + reason + "); kept as " + aside +
                               "; starting with a new player");
        PlayerNotices::Post(PlayerNotice::RecordSetAside);
    } catch (const std::exception& error) {
        // From here until ResetSession, Write refuses this path.
        session.keptPath = path;
        platform::Log::Warning("save file " + path + " cannot be read (" + reason + ") nor moved aside (" +
                               error.what() + "); starting with a new player that will not be saved over it");
        PlayerNotices::Post(PlayerNotice::RecordSetAside);
    }
}

// The separator goes before a part once text has content: "a" and "b" give "a; b", and an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : "; ") + part;
    }
    return text;
}

// A record with nulls is played mended; the file keeps what it said until the first save, which first
// copies it aside.
void Mend(const std::string& path, SavedPlayer& saved, std::vector<std::uint8_t> original) {
    // Changes the record in place and returns what was repaired, for the warning below.
    const std::vector<std::string> mended = RecordMending::Mend(*saved.player);
    session.mendedOriginal = std::move(original);
    // Only the name is chosen now. A non-empty mendedCopy also tells KeepMendedOriginal that a
    // copy is still owed.
    session.mendedCopy = platform::Files::UnusedName(path + Stamp("mended"));
    platform::Log::Warning(
        "save file " + path + " holds nulls the game cannot play with, mended in memory (" + Joined(mended) +
        "); the original is kept as " + session.mendedCopy + " before the first save over it");
}

// False when the original of a mended file could not be copied: then it is not saved over.
bool KeepMendedOriginal(const std::string& path) {
    if (session.mendedCopy.empty()) {
        return true;
    }
    try {
        // The name is checked again, since another file may have taken it between the load and
        // this first save.
        platform::Files::WriteAtomic(platform::Files::UnusedName(session.mendedCopy), session.mendedOriginal);
    } catch (const std::exception& error) {
        platform::Log::Warning("not saving over " + path +
                               ": its original, mended in memory, cannot be kept (" + error.what() + ")");
        // Both session fields are left filled, so the next save tries the copy again.
        return false;
    }
    // Cleared only once the copy is written, which makes later saves skip this step.
    session.mendedCopy.clear();
    session.mendedOriginal.clear();
    return true;
}

void Write(const std::string& path) {
    if (path == session.keptPath) {
        platform::Log::Warning("not saving: " + path + " holds something unreadable that is kept as it is");
        return;
    }
    // Must come before the replacement below, after which the session's bytes would be the last
    // trace of the original.
    if (!KeepMendedOriginal(path)) {
        return;
    }
    if (!session.backupsRotated) {
        // Set before the attempt, so a failed rotation is not retried: by a later save the file
        // may already hold this launch's data instead of the previous one's.
        session.backupsRotated = true;
        try {
            SaveBackups::Rotate(path);
        } catch (const std::exception& error) {
            platform::Log::Warning("cannot keep a backup of " + path + " (" + error.what() +
                                   "); saving all the same");
        }
    }
    try {
        const std::string library = LibraryOf(GameManager::Player);
        // A writer is bound to one library name, so it is rebuilt when the record's library
        // differs and reused otherwise.
        if (!session.writer || session.writer->Library() != library) {
            session.writer.emplace(library);
        }
        // The record is turned into bytes before WriteAtomic is entered, so an exception while
        // serializing leaves the file untouched.
        platform::Files::WriteAtomic(path, SaveFile::Write(*GameManager::Player, *session.writer));
    } catch (const std::exception& error) {
        platform::Log::Warning("cannot save the player to " + path + " (" + error.what() +
                               "); the previous save is kept");
        PlayerNotices::Post(PlayerNotice::SaveFailed);
    }
}

} // namespace

std::function<void()> DataManagement::SaveHook;

const DataManagement::Session& DataManagement::CurrentSession() {
    return session;
}

// Forgetting keptPath and the mended original also lifts the protection they give to files on
// disk.
void DataManagement::ResetSession() {
    session = Session{};
    SaveHook = nullptr;
}

void DataManagement::InitializePlayerData() {
    if (!GameManager::Player) {
        LoadData();
    }
}

void DataManagement::LoadData() {
    // A reference, not a copy: the path is whatever GameManager::DataPath holds at the time.
    const std::string& path = GameManager::DataPath;
    // Only the rename publishes a save, so what a killed save left beside it is garbage.
    platform::Files::RemoveInterruptedWrites(path);
    if (!platform::Files::Exists(path)) {
        StartNew();
        return;
    }
    try {
        // The raw bytes stay in a local after parsing because Mend needs them as the untouched
        // original.
        std::vector<std::uint8_t> bytes = platform::Files::ReadWhole(path);
        SavedPlayer saved = SaveFile::Read(bytes);
        for (const std::string& warning : saved.warnings) {
            platform::Log::Warning("save file " + path + ": " + warning);
        }
        if (RecordMending::Needed(*saved.player)) {
            Mend(path, saved, std::move(bytes));
        }
        // Reached only when reading and mending both succeeded, so a half-read record does not
        // become the current player.
        GameManager::Player = std::move(saved.player);
        // Held weakly, so the session does not keep a record alive after GameManager::Player is
        // replaced.
        session.readRecord = GameManager::Player;
        session.readLibrary = std::move(saved.library);
    } catch (const std::exception& error) {
        SetAside(path, error.what());
        StartNew();
    }
}

// The hook runs even when there is no player or path, and also after a refused or failed write, so
// its calls do not prove that a file was written.
void DataManagement::SaveData() {
    const std::string& path = GameManager::DataPath;
    if (GameManager::Player && !path.empty()) {
        Write(path);
    }
    if (SaveHook) {
        SaveHook();
    }
}

// The blank record goes through the normal save path, so a kept path is still refused and a mended
// original is still copied first.
void DataManagement::ResetPlayer() {
    auto player = std::make_shared<Player>();
    player->Level = 1;
    GameManager::Player = std::move(player);
    SaveData();
}

// Neither stores nor saves the record; the caller decides what becomes of it.
std::shared_ptr<Player> DataManagement::CreateNewPlayer() {
    auto player = std::make_shared<Player>();
    player->Level = 1;
    player->SetValueItemInventory(ItemTypes::HealthPotion, 1);
    player->SetValueItemInventory(ItemTypes::ManaPotion, 3);
    player->SetValueItemInventory(ItemTypes::SpecialCoins, 20);
    player->EnableSound = true;
    return player;
}

} // namespace Assets::Scriptts::Models
