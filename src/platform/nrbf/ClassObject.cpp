#include "platform/nrbf/ClassObject.h"

namespace platform::nrbf {

ClassObject::ClassObject(std::shared_ptr<const ClassInfo> info, std::pmr::memory_resource* memory)
    : Object(Kind::Class), info_(std::move(info)), values_(memory) {
    values_.resize(info_->members.size());
}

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
    return const_cast<Value*>(static_cast<const ClassObject*>(this)->Find(memberName));
}

} // namespace platform::nrbf
