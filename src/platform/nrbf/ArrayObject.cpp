/*
 * Looks up an array element, answering null past the stored ones.
 */
#include "platform/nrbf/ArrayObject.h"

namespace platform::nrbf {

const Value& ArrayObject::At(std::size_t index) const {
    static const Value null;
    return index < elements_.size() ? elements_[index] : null;
}

} // namespace platform::nrbf
