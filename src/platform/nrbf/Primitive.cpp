#include "platform/nrbf/Primitive.h"

#include <stdexcept>

namespace platform::nrbf {

Primitive Primitive::Int32(std::int32_t value) {
    return {PrimitiveType::Int32, static_cast<std::uint32_t>(value), {}};
}

Primitive Primitive::Boolean(bool value) {
    return {PrimitiveType::Boolean, value ? 1u : 0u, {}};
}

std::int32_t Primitive::AsInt32() const {
    if (type != PrimitiveType::Int32) {
        throw std::logic_error("primitive is not an Int32");
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

bool Primitive::AsBoolean() const {
    if (type != PrimitiveType::Boolean) {
        throw std::logic_error("primitive is not a Boolean");
    }
    return bits != 0;
}

} // namespace platform::nrbf
