#pragma once

#include "platform/nrbf/ClassInfo.h"
#include "platform/nrbf/Object.h"
#include "platform/nrbf/Value.h"

#include <string_view>
#include <vector>

namespace platform::nrbf {

// An object of a class: its description and one value per member, in the description's order.
class ClassObject : public Object {
public:
    // The description outlives the object: the graph, or whoever made both, owns it.
    ClassObject(const ClassInfo& info, GraphAllocator<Value> allocator);

    const ClassInfo& Info() const { return *info_; }

    ValueList& Values() { return values_; }
    const ValueList& Values() const { return values_; }

    // The value of the named member, or nullptr when the class has no such member.
    const Value* Find(std::string_view memberName) const;
    Value* Find(std::string_view memberName);

private:
    const ClassInfo* info_;
    ValueList values_;
};

} // namespace platform::nrbf
