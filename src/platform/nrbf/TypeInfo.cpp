/*
 * Compares declared types by the fields their binary type gives meaning to, so leftover values in
 * the others, such as the Int32 default, never make equal types differ.
 */
#include "platform/nrbf/TypeInfo.h"

namespace platform::nrbf {

bool TypeInfo::operator==(const TypeInfo& other) const {
    if (binaryType != other.binaryType) {
        return false;
    }
    switch (binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        return primitiveType == other.primitiveType;
    case BinaryType::SystemClass:
        return className == other.className;
    case BinaryType::Class:
        return className == other.className && libraryName == other.libraryName;
    default:
        return true;
    }
}

} // namespace platform::nrbf
