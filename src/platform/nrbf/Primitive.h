#pragma once

#include "platform/nrbf/PrimitiveType.h"

#include <cstdint>
#include <string_view>

namespace platform::nrbf {

// One primitive value. Fixed-size types keep their little-endian bits in `bits`;
// Char keeps its UTF-8 bytes and Decimal its text in `text`, a view of text its graph keeps.
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;
    std::string_view text;

    static Primitive Int32(std::int32_t value);
    static Primitive Boolean(bool value);

    // Throw std::logic_error when the value is of another type.
    std::int32_t AsInt32() const {
        if (type != PrimitiveType::Int32) [[unlikely]] {
            FailType("an Int32");
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    bool AsBoolean() const {
        if (type != PrimitiveType::Boolean) [[unlikely]] {
            FailType("a Boolean");
        }
        return bits != 0;
    }

    std::string_view Text() const { return text; }

    bool operator==(const Primitive& other) const = default;

private:
    [[noreturn, gnu::cold]] static void FailType(const char* expected);
};

} // namespace platform::nrbf
