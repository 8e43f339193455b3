#pragma once

#include "platform/nrbf/Primitive.h"

#include <memory>

namespace platform::nrbf {

class Object;
class ClassObject;

// A member or array slot.
// Reference: an object with an identity; strings are written where first met, classes and arrays
// later in breadth-first order, a second reference as a MemberReference.
// Nested: a class value written inline inside its holder (enum values, key/value pairs); never shared.
struct Value {
    enum class Kind { Null, Primitive, Reference, Nested };

    Kind kind = Kind::Null;
    nrbf::Primitive primitive;
    std::shared_ptr<Object> object; // Reference and Nested (then a ClassObject)

    static Value Null() { return {}; }
    static Value Of(nrbf::Primitive value) { return {Kind::Primitive, std::move(value), nullptr}; }
    static Value Int32(std::int32_t value) { return Of(nrbf::Primitive::Int32(value)); }
    static Value Boolean(bool value) { return Of(nrbf::Primitive::Boolean(value)); }
    static Value Ref(std::shared_ptr<Object> target);
    static Value Nest(std::shared_ptr<ClassObject> value);

    bool IsNull() const { return kind == Kind::Null; }
};

} // namespace platform::nrbf
