#pragma once

#include "model/save/SavedPlayer.h"
#include "platform/nrbf/Object.h"

namespace Assets::Scriptts::Models {

// Builds a player record from an object graph, knowing only the game's stored classes. Refuses, with
// SaveFileError, a root that is not a player record, a missing member, a value of the wrong type, a list
// whose count does not fit its array, and a map with a repeated key. Nulls the platform reads are kept:
// a null list or map (StoredNull) and null entries inside a list's count (NullEntries). Game types may be
// named with any library.
class PlayerGraphReader {
public:
    PlayerGraphReader() = delete;

    static SavedPlayer FromGraph(const platform::nrbf::Object& root);
};

} // namespace Assets::Scriptts::Models
