#pragma once

#include "platform/nrbf/Object.h"
#include "platform/nrbf/TypeInfo.h"
#include "platform/nrbf/Value.h"

#include <vector>

namespace platform::nrbf {

// A single-dimension array. The record shape decides how it is written:
// Binary is a BinaryArray (rank 1, Single) with any element type; the others are the compact
// ArraySinglePrimitive / ArraySingleObject / ArraySingleString records.
class ArrayObject : public Object {
public:
    enum class Shape { Binary, SinglePrimitive, SingleObject, SingleString };

    ArrayObject(Shape shape, TypeInfo elementType, GraphAllocator<Value> allocator)
        : Object(Kind::Array), shape_(shape), elementType_(elementType), elements_(allocator) {}

    Shape GetShape() const { return shape_; }
    const TypeInfo& ElementType() const { return elementType_; }

    // The elements up to the last one that is not null; those past them, up to Length(), are null.
    // A list's array is as long as its capacity, so its null tail is only counted, never held.
    ValueList& Elements() { return elements_; }
    const ValueList& Elements() const { return elements_; }

    // Never shorter than Elements().
    std::size_t Length() const { return length_ > elements_.size() ? length_ : elements_.size(); }
    void SetLength(std::size_t length) { length_ = length; }
    // Null past Elements().
    const Value& At(std::size_t index) const {
        static constexpr Value null{};
        return index < elements_.size() ? elements_[index] : null;
    }

private:
    Shape shape_;
    TypeInfo elementType_;
    ValueList elements_;
    std::size_t length_ = 0;
};

} // namespace platform::nrbf
