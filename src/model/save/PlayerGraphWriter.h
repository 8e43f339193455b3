#pragma once

#include "model/Player.h"
#include "platform/nrbf/ClassObject.h"

#include <memory>
#include <string>

namespace Assets::Scriptts::Models {

// Turns a player record into the object graph the platform's serializer makes of it: backing fields,
// enum values nested, lists and maps in the platform's shape with their bookkeeping, one comparer per
// key type.
class PlayerGraphWriter {
public:
    PlayerGraphWriter() = delete;

    // `library` is the full identity the game types are named with.
    static std::shared_ptr<platform::nrbf::ClassObject> ToGraph(const Player& player,
                                                                const std::string& library);
};

} // namespace Assets::Scriptts::Models
