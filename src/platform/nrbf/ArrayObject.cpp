#include "platform/nrbf/ArrayObject.h"

namespace platform::nrbf {

ArrayObject::ArrayObject(Shape shape, TypeInfo elementType, GraphAllocator<Value> allocator)
    : Object(Kind::Array), shape_(shape), elementType_(std::move(elementType)), elements_(allocator) {}

const Value& ArrayObject::At(std::size_t index) const {
    static const Value null;
    return index < elements_.size() ? elements_[index] : null;
}

} // namespace platform::nrbf
