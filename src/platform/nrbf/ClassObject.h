#pragma once

#include "platform/nrbf/ClassInfo.h"
#include "platform/nrbf/Object.h"
#include "platform/nrbf/Value.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// An object of a class: its description and one value per member, in the description's order.
class ClassObject : public Object {
public:
    explicit ClassObject(std::shared_ptr<const ClassInfo> info);

    const ClassInfo& Info() const { return *info_; }
    const std::shared_ptr<const ClassInfo>& SharedInfo() const { return info_; }

    std::vector<Value>& Values() { return values_; }
    const std::vector<Value>& Values() const { return values_; }

    // The value of the named member, or nullptr when the class has no such member.
    const Value* Find(std::string_view memberName) const;
    Value* Find(std::string_view memberName);

private:
    std::shared_ptr<const ClassInfo> info_;
    std::vector<Value> values_;
};

} // namespace platform::nrbf
