#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Assets::Scriptts::Models {

enum class MonsterTypes : std::int32_t {
    UndeadShield = 0,
    UndeadNormal = 1,
    SkeletonKnightNormal = 2,
    SkeletonKnightShield = 3,
    SkeletonKnight2Hands = 4,
    Ghoul = 5,
    Dragonide = 6,
};

std::string ToString(MonsterTypes value);
// False when the text names no member; out is left unchanged then.
bool TryParse(std::string_view name, MonsterTypes& out);

} // namespace Assets::Scriptts::Models
