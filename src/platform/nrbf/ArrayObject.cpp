#include "platform/nrbf/ArrayObject.h"

namespace platform::nrbf {

ArrayObject::ArrayObject(Shape shape, TypeInfo elementType)
    : Object(Kind::Array), shape_(shape), elementType_(std::move(elementType)) {}

std::shared_ptr<ArrayObject> ArrayObject::Binary(TypeInfo elementType) {
    return std::make_shared<ArrayObject>(Shape::Binary, std::move(elementType));
}

} // namespace platform::nrbf
