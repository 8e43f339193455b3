#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Assets::Scriptts::Models {

enum class TalentsTypes : std::int32_t {
    PowerGrowth = 1,
    UndeadArmor = 2,
    DefensivePosition = 3,
    AccurateShots = 4,
    ExpertCollector = 5,
    BigSockets = 6,
    GoodAlchemist = 7,
    BodyAndSoul = 8,
    SoulDrain = 9,
    TheBestDefense = 10,
    SecondaryEffects = 11,
    BloodIsLife = 12,
    WinterHasCome = 13,
    MasterShooter = 14,
    Blessed = 15,
    MasterOfDeath = 16,
    MasterOfLife = 17,
    MasterAlchemist = 18,
};

std::string ToString(TalentsTypes value);
// False when the text names no member; out is left unchanged then.
bool TryParse(std::string_view name, TalentsTypes& out);

} // namespace Assets::Scriptts::Models
