#pragma once

#include "platform/nrbf/ClassInfo.h"
#include "platform/nrbf/Object.h"
#include "platform/nrbf/Value.h"

#include <span>
#include <string_view>

namespace platform::nrbf {

// An object of a class: its description and one value per member, in the description's order.
class ClassObject : public Object {
public:
    // The description and the values, one per member, outlive the object: the graph that owns it keeps them.
    ClassObject(const ClassInfo& info, std::span<Value> values)
        : Object(Kind::Class), info_(&info), values_(values) {}

    const ClassInfo& Info() const { return *info_; }

    std::span<Value> Values() { return values_; }
    std::span<const Value> Values() const { return values_; }

    // The value of the named member, or nullptr when the class has no such member.
    const Value* Find(std::string_view memberName) const;
    Value* Find(std::string_view memberName);

private:
    const ClassInfo* info_;
    std::span<Value> values_;
};

// Here, where the conversion is known, so that every caller inlines it.
inline Value Value::Nest(ClassObject& value) {
    return {Kind::Nested, {}, &value};
}

} // namespace platform::nrbf
