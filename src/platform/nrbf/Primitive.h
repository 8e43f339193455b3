#pragma once

#include "platform/nrbf/PrimitiveType.h"

#include <cstdint>
#include <string_view>

namespace platform::nrbf {

// One primitive value. Fixed-size types keep their little-endian bits in `bits`; Char keeps its UTF-8
// bytes and Decimal its text in `text`, `textSize` long, text its graph keeps (see Text()).
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint32_t textSize = 0;
    union {
        std::uint64_t bits = 0;
        const char* text;
    };

    static Primitive Int32(std::int32_t value);
    static Primitive Boolean(bool value);
    // Of Char or Decimal.
    static Primitive OfText(PrimitiveType type, std::string_view text) {
        Primitive value{type, static_cast<std::uint32_t>(text.size()), {}};
        value.text = text.data();
        return value;
    }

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

    std::string_view Text() const { return {text, textSize}; }

private:
    [[noreturn, gnu::cold]] static void FailType(const char* expected);
};

} // namespace platform::nrbf
