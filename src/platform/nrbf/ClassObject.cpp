/*
 * Finds a member's value by scanning the description's names in order; the matching position
 * indexes the values.
 */
#include "platform/nrbf/ClassObject.h"

namespace platform::nrbf {

const Value* ClassObject::Find(std::string_view memberName) const {
    const auto& members = info_->members;
    for (std::size_t i = 0; i < members.size() && i < values_.size(); ++i) {
        if (members[i].name == memberName) {
            return &values_[i];
        }
    }
    return nullptr;
}

Value* ClassObject::Find(std::string_view memberName) {
    // The values are held as mutable, so the cast only removes the const added here.
    return const_cast<Value*>(static_cast<const ClassObject*>(this)->Find(memberName));
}

} // namespace platform::nrbf
