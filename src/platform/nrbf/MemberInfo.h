#pragma once

#include "platform/nrbf/TypeInfo.h"

#include <string_view>

namespace platform::nrbf {

// One member of a class description: its name (a view, as the class names) and declared type.
struct MemberInfo {
    std::string_view name;
    TypeInfo type;

    bool operator==(const MemberInfo& other) const = default;
};

} // namespace platform::nrbf
