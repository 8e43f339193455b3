#pragma once

#include "model/Player.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Records and files the save tests share.
namespace SaveFixtures {

// A file of tests/save/data.
std::filesystem::path DataFile(const std::string& name);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// The library identity of the platform-side peer's classes.
std::string ReferenceLibrary();

// The first-launch record.
Assets::Scriptts::Models::Player NewPlayer();
// The same record after some play as the peer's "played" command builds it: every field moved.
Assets::Scriptts::Models::Player PlayedPlayer();
// The shapes the peer's "shape NAME" command writes, and each built with our model: the played record
// with null collections, null entries, null conditions, or lists whose capacity is far past their count.
const std::vector<std::string>& ShapeNames();
Assets::Scriptts::Models::Player ShapedPlayer(const std::string& name);
// Any shape the file can hold: counts, bookkeeping, enum values the game never defines, texts with
// escapes and accents, null strings.
Assets::Scriptts::Models::Player RandomPlayer(unsigned seed);

} // namespace SaveFixtures
