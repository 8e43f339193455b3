/*
 * Builds Int32 and Boolean primitives as raw bits and throws for mismatched reads.
 */
#include "platform/nrbf/Primitive.h"

#include <stdexcept>
#include <string>

namespace platform::nrbf {

Primitive Primitive::Int32(std::int32_t value) {
    // Going through uint32 keeps the upper half zero: -1 is stored as 0xffffffff, not
    // sign-extended.
    return {PrimitiveType::Int32, 0, {static_cast<std::uint32_t>(value)}};
}

Primitive Primitive::Boolean(bool value) {
    return {PrimitiveType::Boolean, 0, {value ? 1u : 0u}};
}

void Primitive::FailType(const char* expected) {
    throw std::logic_error(std::string("primitive is not ") + expected);
}

} // namespace platform::nrbf
