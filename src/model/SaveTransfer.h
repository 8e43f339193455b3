#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Assets::Scriptts::Models {

// A save file brought in by the player: checked with the save reader first, so a file that is no player
// record changes nothing; a good one replaces player.pj crash-safe and becomes the record in memory.
class SaveTransfer {
public:
    SaveTransfer() = delete;

    // False with what is wrong in `error`; the current record and file stay as they were.
    static bool Import(std::span<const std::uint8_t> bytes, std::string& error);
    // The name a download of the save gets.
    static std::string ExportName();
};

} // namespace Assets::Scriptts::Models
