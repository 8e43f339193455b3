#pragma once

#include <cstdint>

namespace Assets::Scriptts::Models {

// Quantities and experience are 32-bit counters that wrap as the platform's ints do, instead of
// overflowing into undefined behaviour when an edited save holds huge numbers.
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace Assets::Scriptts::Models
