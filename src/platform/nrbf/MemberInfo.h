#pragma once

#include "platform/nrbf/TypeInfo.h"

#include <string>

namespace platform::nrbf {

// One member of a class description: its name and declared type.
struct MemberInfo {
    std::string name;
    TypeInfo type;

    bool operator==(const MemberInfo& other) const = default;
};

} // namespace platform::nrbf
