#pragma once

#include <stdexcept>
#include <string>

namespace Assets::Scriptts::Models {

// Raised when a lookup in the game's tables or records finds nothing; the message names what was missing.
class LookupError : public std::runtime_error {
public:
    explicit LookupError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace Assets::Scriptts::Models
