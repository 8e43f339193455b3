#pragma once

#include "platform/nrbf/GraphMemory.h"
#include "platform/nrbf/Primitive.h"

#include <vector>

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
    // Reference and Nested (then a ClassObject); the graph that holds the value owns it.
    Object* object = nullptr;

    static Value Null() { return {}; }
    static Value Of(nrbf::Primitive value) { return {Kind::Primitive, std::move(value), nullptr}; }
    static Value Int32(std::int32_t value) { return Of(nrbf::Primitive::Int32(value)); }
    static Value Boolean(bool value) { return Of(nrbf::Primitive::Boolean(value)); }
    static Value Ref(Object& target) { return {Kind::Reference, {}, &target}; }
    static Value Nest(ClassObject& value); // in ClassObject.h
    // Null for a null pointer.
    static Value Ref(Object* target) { return target ? Ref(*target) : Null(); }
    static Value Nest(ClassObject* value) { return value ? Nest(*value) : Null(); }

    bool IsNull() const { return kind == Kind::Null; }
};

// The elements of an array, in its graph's memory.
using ValueList = std::vector<Value, GraphAllocator<Value>>;

} // namespace platform::nrbf
