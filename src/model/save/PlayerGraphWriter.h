#pragma once

#include "model/Player.h"
#include "model/save/StoredClasses.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/Value.h"

#include <cstddef>
#include <string>

namespace Assets::Scriptts::Models {

// Turns a player record into the object graph the platform's serializer makes of it: backing fields,
// enum values nested, lists and maps in the platform's shape with their bookkeeping, one comparer per
// key type. A writer owns the graph of its last record and refills it in place where the shape allows,
// so saving the same record again allocates almost nothing.
class PlayerGraphWriter {
public:
    // `library` is the full identity the game types are named with.
    explicit PlayerGraphWriter(std::string library);

    const std::string& Library() const { return library_; }

    // The graph of `player`, valid until the next call; the caller may change it until then, making any
    // new object in Objects().
    platform::nrbf::ClassObject& Update(const Player& player);
    platform::nrbf::Graph& Objects() { return graph_; }

private:
    static constexpr std::size_t kRebuildFactor = 4;

    std::string library_;
    StoredClasses classes_;
    platform::nrbf::Graph graph_;
    platform::nrbf::Value root_;
    std::size_t filledCount_ = 0;
};

} // namespace Assets::Scriptts::Models
