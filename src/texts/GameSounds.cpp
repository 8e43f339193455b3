/*
 * Turns a sound id into text for messages, using its value as an index into a table of names.
 */
#include "texts/GameSounds.h"

#include <array>
#include <string_view>

namespace {

// The order must follow the values in GameSounds: 5 gives "Lose". A new id needs its name at the
// same position.
constexpr std::array<std::string_view, 9> kNames{"BtnClick",    "BaseTheme", "BatleTheme",
                                                 "ChestOpen",   "BuyAction", "Lose",
                                                 "PotionDrink", "ShopOpen",  "TalentUp"};

} // namespace

std::string ToString(GameSounds value) {
    const auto index = static_cast<std::int32_t>(value);
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}
