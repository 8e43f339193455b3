#pragma once

#include <stdexcept>
#include <string>

namespace platform::nrbf {

// A stream that is not a well-formed graph; the message says what was wrong and at which offset.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::nrbf
