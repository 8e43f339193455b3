#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Assets::Scriptts::Models {

enum class ZoneTypes : std::int32_t {
    CriptSkeletons = 0,
    CriptBeasts = 1,
    Cript2 = 2,
    Cript3 = 3,
    Cript4 = 4,
    Cript5 = 5,
    Cript6 = 6,
};

std::string ToString(ZoneTypes value);
// False when the text names no member; out is left unchanged then.
bool TryParse(std::string_view name, ZoneTypes& out);

} // namespace Assets::Scriptts::Models
