#pragma once

#include "platform/nrbf/MemberInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::nrbf {

// A class description: name, library (none for the platform's system classes), ordered members.
// Objects of one class share one description, as the stream does.
struct ClassInfo {
    std::string name;
    std::optional<std::string> library;
    std::vector<MemberInfo> members;

    bool operator==(const ClassInfo& other) const = default;
};

} // namespace platform::nrbf
