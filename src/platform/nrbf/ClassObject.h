#pragma once

#include "platform/nrbf/ClassInfo.h"
#include "platform/nrbf/Object.h"
#include "platform/nrbf/Value.h"

#include <memory>
#include <memory_resource>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// An object of a class: its description and one value per member, in the description's order.
class ClassObject : public Object {
public:
    explicit ClassObject(std::shared_ptr<const ClassInfo> info,
                         std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    const ClassInfo& Info() const { return *info_; }
    const std::shared_ptr<const ClassInfo>& SharedInfo() const { return info_; }

    // A graph the reader made keeps its values in its arena: copy them, rather than move them, out of
    // an object that may go before the vector does.
    std::pmr::vector<Value>& Values() { return values_; }
    const std::pmr::vector<Value>& Values() const { return values_; }

    // The value of the named member, or nullptr when the class has no such member.
    const Value* Find(std::string_view memberName) const;
    Value* Find(std::string_view memberName);

private:
    std::shared_ptr<const ClassInfo> info_;
    std::pmr::vector<Value> values_;
};

} // namespace platform::nrbf
