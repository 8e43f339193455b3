#pragma once

#include "model/Player.h"

#include <memory>
#include <string>
#include <vector>

namespace Assets::Scriptts::Models {

// A player record as read from a save file, with the library identity its game types were named with,
// so that saving it back keeps that name.
struct SavedPlayer {
    std::shared_ptr<Player> player;
    std::string library;
    // What the file holds that the game reads past (bytes after the graph), one line each.
    std::vector<std::string> warnings;
};

} // namespace Assets::Scriptts::Models
