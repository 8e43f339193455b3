#pragma once

#include <cstdint>

namespace platform::nrbf {

// How a member or an array element is typed in a class description.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

} // namespace platform::nrbf
