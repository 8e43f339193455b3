#pragma once

#include "platform/nrbf/MemberInfo.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// A class description: name, library (none for the platform's system classes), ordered members.
// Objects of one class share one description, as the stream does. The names are views of text that
// outlives the description: literals, or text kept by the graph that owns it (Graph::Keep).
struct ClassInfo {
    std::string_view name;
    std::optional<std::string_view> library;
    std::vector<MemberInfo> members;

    bool operator==(const ClassInfo& other) const = default;
};

} // namespace platform::nrbf
