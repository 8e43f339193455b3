#pragma once

#include <cstdint>
#include <cstring>

namespace platform {

// A float's bits, for bitwise comparisons (-0 and +0 differ, a NaN equals itself). memcpy rather than
// std::bit_cast, which the browser build's library lacks; compilers emit the same single move.
inline std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace platform
