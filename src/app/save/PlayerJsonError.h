#pragma once

#include <stdexcept>

namespace Assets::Scriptts::Models {

// JSON that does not describe a player record; the message names the member and the fault.
class PlayerJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Assets::Scriptts::Models
