#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Assets::Scriptts::Models {

enum class Culture : std::int32_t {
    Spanish = 0,
    English = 1,
};

std::string ToString(Culture value);
// False when the text names no member; out is left unchanged then.
bool TryParse(std::string_view name, Culture& out);

} // namespace Assets::Scriptts::Models
