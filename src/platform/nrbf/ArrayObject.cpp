#include "platform/nrbf/ArrayObject.h"

namespace platform::nrbf {

ArrayObject::ArrayObject(Shape shape, TypeInfo elementType, std::pmr::memory_resource* memory)
    : Object(Kind::Array), shape_(shape), elementType_(std::move(elementType)), elements_(memory) {}

std::shared_ptr<ArrayObject> ArrayObject::Binary(TypeInfo elementType) {
    return std::make_shared<ArrayObject>(Shape::Binary, std::move(elementType));
}

const Value& ArrayObject::At(std::size_t index) const {
    static const Value null;
    return index < elements_.size() ? elements_[index] : null;
}

} // namespace platform::nrbf
