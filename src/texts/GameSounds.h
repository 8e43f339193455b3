#pragma once

#include <cstdint>
#include <string>

// Sound ids; each scene's AudioManager maps them to its configured sounds.
enum class GameSounds : std::int32_t {
    BtnClick = 0,
    BaseTheme = 1,
    BatleTheme = 2,
    ChestOpen = 3,
    BuyAction = 4,
    Lose = 5,
    PotionDrink = 6,
    ShopOpen = 7,
    TalentUp = 8,
};

// The member's name; a value without a name prints as its number.
std::string ToString(GameSounds value);
