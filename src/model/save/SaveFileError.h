#pragma once

#include <stdexcept>
#include <string>

namespace Assets::Scriptts::Models {

// A save file that does not hold a player record; the message says what is wrong and where.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Assets::Scriptts::Models
