#include "model/DataManagement.h"

#include "model/GameManager.h"
#include "platform/Log.h"

#include <filesystem>
#include <system_error>

namespace Assets::Scriptts::Models {

std::function<void()> DataManagement::SaveHook;

void DataManagement::InitializePlayerData() {
    if (!GameManager::Player) {
        LoadData();
    }
}

void DataManagement::LoadData() {
    std::error_code error;
    if (std::filesystem::exists(GameManager::DataPath, error)) {
        // Reading the file belongs to the save-file code; until it is installed a fresh record stands in.
        platform::Log::Warning("no save reader for " + GameManager::DataPath +
                               "; starting with a new record");
    }
    GameManager::Player = CreateNewPlayer();
}

void DataManagement::SaveData() {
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
