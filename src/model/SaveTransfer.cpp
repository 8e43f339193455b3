/*
 * Replaces the player's save with bytes brought in from outside, then reloads the game's record
 * from it.
 */
#include "model/SaveTransfer.h"

#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/save/SaveFile.h"
#include "platform/Files.h"

#include <exception>

namespace Assets::Scriptts::Models {

bool SaveTransfer::Import(std::span<const std::uint8_t> bytes, std::string& error) {
    if (GameManager::DataPath.empty()) {
        error = "no save folder";
        return false;
    }
    try {
        // Called only for its exceptions: a throw here comes before the write, so the existing
        // file survives.
        SaveFile::Read(bytes);
        platform::Files::WriteAtomic(GameManager::DataPath, bytes);
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    // Drops the old record before the reload.
    GameManager::Player = nullptr;
    DataManagement::LoadData();
    return true;
}

std::string SaveTransfer::ExportName() {
    return "player.pj";
}

} // namespace Assets::Scriptts::Models
