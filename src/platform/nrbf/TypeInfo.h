#pragma once

#include "platform/nrbf/BinaryType.h"
#include "platform/nrbf/PrimitiveType.h"

#include <string_view>

namespace platform::nrbf {

// The declared type of a member or of array elements.
// className is set for SystemClass and Class, libraryName only for Class; both are views, as in ClassInfo.
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitiveType = PrimitiveType::Int32; // Primitive and PrimitiveArray only
    std::string_view className;
    std::string_view libraryName;

    static TypeInfo Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static TypeInfo String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
    static TypeInfo Object() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
    static TypeInfo SystemClass(std::string_view name) {
        return {BinaryType::SystemClass, PrimitiveType::Int32, name, {}};
    }
    static TypeInfo Class(std::string_view name, std::string_view library) {
        return {BinaryType::Class, PrimitiveType::Int32, name, library};
    }
    static TypeInfo ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}}; }
    static TypeInfo StringArray() { return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}}; }
    static TypeInfo PrimitiveArray(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }

    bool operator==(const TypeInfo& other) const;
};

} // namespace platform::nrbf
