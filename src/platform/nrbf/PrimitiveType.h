#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::nrbf {

// Primitive value types of the format (4 is unused by the format).
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// Bytes a value of the type takes; 0 for Char and Decimal, whose length varies.
constexpr std::size_t FixedSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    case PrimitiveType::Char:
    case PrimitiveType::Decimal:
        return 0;
    default:
        return 1;
    }
}

// Bytes a value of the type takes at least.
constexpr std::size_t MinimumSize(PrimitiveType type) {
    const std::size_t size = FixedSize(type);
    return size == 0 ? 1 : size;
}

} // namespace platform::nrbf
