#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Assets::Scriptts::Models {

enum class ItemTypes : std::int32_t {
    SpecialCoins = 0,
    LuminicGem = 1,
    SpectralRock = 2,
    ElementalRock = 3,
    BonePart = 4,
    SpectralFeather = 5,
    DeadEye = 6,
    HealthPotion = 7,
    ManaPotion = 8,
    TalentPoint = 9,
};

std::string ToString(ItemTypes value);
// False when the text names no member; out is left unchanged then.
bool TryParse(std::string_view name, ItemTypes& out);

} // namespace Assets::Scriptts::Models
