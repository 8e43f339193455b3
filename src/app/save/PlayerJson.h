#pragma once

#include "model/save/SavedPlayer.h"

#include <nlohmann/json_fwd.hpp>

namespace Assets::Scriptts::Models {

// The JSON form of a save file: every stored field under its property name, enum values by name (an
// undefined value as its number), lists as arrays in order, maps as arrays of {"key", "value"} in
// insertion order. "library" names the library record; "bookkeeping" holds the platform's collection
// counters, optional on input (without it the collections are built as the game builds them).
class PlayerJson {
public:
    PlayerJson() = delete;

    static nlohmann::ordered_json ToJson(const SavedPlayer& saved);
    // Throws PlayerJsonError naming the member (e.g. "Talents[3].CurrentLevel") and what is wrong.
    static SavedPlayer FromJson(const nlohmann::json& json);
};

} // namespace Assets::Scriptts::Models
