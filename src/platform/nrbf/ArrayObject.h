#pragma once

#include "platform/nrbf/Object.h"
#include "platform/nrbf/TypeInfo.h"
#include "platform/nrbf/Value.h"

#include <memory>
#include <memory_resource>
#include <vector>

namespace platform::nrbf {

// A single-dimension array. The record shape decides how it is written:
// Binary is a BinaryArray (rank 1, Single) with any element type; the others are the compact
// ArraySinglePrimitive / ArraySingleObject / ArraySingleString records.
class ArrayObject : public Object {
public:
    enum class Shape { Binary, SinglePrimitive, SingleObject, SingleString };

    ArrayObject(Shape shape, TypeInfo elementType,
                std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    // A BinaryArray of the given element type.
    static std::shared_ptr<ArrayObject> Binary(TypeInfo elementType);

    Shape GetShape() const { return shape_; }
    const TypeInfo& ElementType() const { return elementType_; }

    // As ClassObject::Values: elements read from a stream live in the graph's arena.
    std::pmr::vector<Value>& Elements() { return elements_; }
    const std::pmr::vector<Value>& Elements() const { return elements_; }

private:
    Shape shape_;
    TypeInfo elementType_;
    std::pmr::vector<Value> elements_;
};

} // namespace platform::nrbf
