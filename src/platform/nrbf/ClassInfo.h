#pragma once

#include "platform/nrbf/MemberInfo.h"

#include <optional>
#include <span>
#include <string_view>

namespace platform::nrbf {

// A class description: name, library (none for the platform's system classes), ordered members.
// Objects of one class share one description, as the stream does. The names and the members are views
// of what outlives the description: literals, or what the graph that owns it keeps (Graph::NewInfo).
struct ClassInfo {
    std::string_view name;
    std::optional<std::string_view> library;
    std::span<const MemberInfo> members;
};

} // namespace platform::nrbf
