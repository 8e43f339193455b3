#pragma once

#include "model/Player.h"

#include <string>
#include <vector>

namespace Assets::Scriptts::Models {

// Makes a record read with nulls playable, as its constructor would have filled it: a null collection is
// treated as empty and filled (the fills run only on empty collections), null entries leave the list's
// count, a talent's null conditions become an empty map.
class RecordMending {
public:
    RecordMending() = delete;

    // Whether the record holds any null the game cannot play with.
    static bool Needed(const Player& player);
    // Mends the record; returns what was mended, one phrase each ("Talents was null: filled").
    static std::vector<std::string> Mend(Player& player);
};

} // namespace Assets::Scriptts::Models
