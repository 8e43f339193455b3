#include "model/DataManagement.h"

#include "model/GameManager.h"
#include "model/save/PlayerGraphWriter.h"
#include "model/save/SaveFile.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <ctime>
#include <exception>
#include <optional>

namespace Assets::Scriptts::Models {
namespace {

// The graph of the last save, refilled by the next one.
std::optional<PlayerGraphWriter> writer;
// The record last read from a file and the library its file named: saving that record keeps the name.
std::weak_ptr<Player> readRecord;
std::string readLibrary;
// A save file that could be neither read nor moved aside: never written over.
std::string keptPath;

std::string LibraryOf(const std::shared_ptr<Player>& player) {
    return player == readRecord.lock() ? readLibrary : SaveFile::DefaultLibrary();
}

std::string UnreadableSuffix() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, ".unreadable-%Y%m%d-%H%M%S", &utc);
    return stamp;
}

void StartNew() {
    GameManager::Player = DataManagement::CreateNewPlayer();
}

// Keeps the bad file under a new name so that the next save cannot overwrite it.
void SetAside(const std::string& path, const std::string& reason) {
    try {
        const std::string aside = platform::Files::MoveAside(path, UnreadableSuffix());
        platform::Log::Warning("save file " + path + " cannot be read (" + reason + "); kept as " + aside +
                               "; starting with a new player");
    } catch (const std::exception& error) {
        keptPath = path;
        platform::Log::Warning("save file " + path + " cannot be read (" + reason + ") nor moved aside (" +
                               error.what() + "); starting with a new player that will not be saved over it");
    }
}

} // namespace

std::function<void()> DataManagement::SaveHook;

void DataManagement::InitializePlayerData() {
    if (!GameManager::Player) {
        LoadData();
    }
}

void DataManagement::LoadData() {
    const std::string& path = GameManager::DataPath;
    // Only the rename publishes a save, so what a killed save left beside it is garbage.
    platform::Files::RemoveInterruptedWrites(path);
    if (!platform::Files::Exists(path)) {
        StartNew();
        return;
    }
    try {
        SavedPlayer saved = SaveFile::Read(platform::Files::ReadWhole(path));
        GameManager::Player = std::move(saved.player);
        readRecord = GameManager::Player;
        readLibrary = std::move(saved.library);
    } catch (const std::exception& error) {
        SetAside(path, error.what());
        StartNew();
    }
}

void DataManagement::SaveData() {
    const std::string& path = GameManager::DataPath;
    if (GameManager::Player && !path.empty()) {
        if (path == keptPath) {
            platform::Log::Warning("not saving: " + path +
                                   " holds an unreadable save that could not be moved aside");
        } else {
            try {
                const std::string library = LibraryOf(GameManager::Player);
                if (!writer || writer->Library() != library) {
                    writer.emplace(library);
                }
                platform::Files::WriteAtomic(path, SaveFile::Write(*GameManager::Player, *writer));
            } catch (const std::exception& error) {
                platform::Log::Warning("cannot save the player to " + path + " (" + error.what() +
                                       "); the previous save is kept");
            }
        }
    }
    if (SaveHook) {
        SaveHook();
    }
}

void DataManagement::ResetPlayer() {
    auto player = std::make_shared<Player>();
    player->Level = 1;
    GameManager::Player = std::move(player);
    SaveData();
}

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
