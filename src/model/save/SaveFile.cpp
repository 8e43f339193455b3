/*
 * Turns a player into save bytes and back by joining the object graph layer to the NRBF layer.
 * Writing has a PlayerGraphWriter update its graph for the player and serializes the result;
 * reading parses the bytes into a graph and builds the player from its root. Standard exceptions
 * thrown while parsing come out as SaveFileError, while leftover bytes merely add a warning.
 */
#include "model/save/SaveFile.h"

#include "model/save/PlayerGraphReader.h"
#include "model/save/SaveFileError.h"
#include "model/save/StoredTypes.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace Assets::Scriptts::Models {

std::string SaveFile::DefaultLibrary() {
    return StoredTypes::LibraryIdentity(StoredTypes::GameLibrary);
}

std::vector<std::uint8_t> SaveFile::Write(const Player& player, const std::string& library) {
    // This writer lives for one call, so a later save reuses nothing of its graph.
    PlayerGraphWriter writer(library);
    return Write(player, writer);
}

std::vector<std::uint8_t> SaveFile::Write(const Player& player, PlayerGraphWriter& writer) {
    return platform::nrbf::Writer::Write(writer.Update(player));
}

namespace {

platform::nrbf::Graph ReadGraph(std::span<const std::uint8_t> bytes, std::size_t& trailing) {
    try {
        // The graph goes before the bytes do.
        return platform::nrbf::Reader::Read(bytes, &trailing, true);
    } catch (const platform::nrbf::FormatError& error) {
        throw SaveFileError(std::string("not an object graph: ") + error.what());
    } catch (const std::exception& error) {
        // Whatever else the reader runs into is still a file we cannot use, never a crash.
        throw SaveFileError(std::string("not an object graph: ") + error.what());
    }
}

} // namespace

SavedPlayer SaveFile::Read(std::span<const std::uint8_t> bytes) {
    std::size_t trailing = 0;
    const platform::nrbf::Graph graph = ReadGraph(bytes, trailing);
    SavedPlayer saved = PlayerGraphReader::FromGraph(*graph.Root());
    // With 3 bytes left over, the player is still returned, along with one warning that starts
    // with "3 bytes".
    if (trailing > 0) {
        saved.warnings.push_back(std::to_string(trailing) + " bytes after the end of the graph are ignored");
    }
    return saved;
}

} // namespace Assets::Scriptts::Models
