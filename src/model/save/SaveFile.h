#pragma once

#include "model/Player.h"
#include "model/save/PlayerGraphWriter.h"
#include "model/save/SavedPlayer.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Assets::Scriptts::Models {

// The bytes of a save file: one MS-NRBF graph whose root is the player record.
class SaveFile {
public:
    SaveFile() = delete;

    // The game's own library identity, for a record that was not read from a file.
    static std::string DefaultLibrary();

    // `library` is the full identity the game types are named with.
    static std::vector<std::uint8_t> Write(const Player& player,
                                           const std::string& library = DefaultLibrary());
    // Through a writer that keeps its graph between saves (the library is the writer's).
    static std::vector<std::uint8_t> Write(const Player& player, PlayerGraphWriter& writer);
    // Throws SaveFileError saying what is wrong, and where, for bytes that are not a player record.
    static SavedPlayer Read(std::span<const std::uint8_t> bytes);
};

} // namespace Assets::Scriptts::Models
