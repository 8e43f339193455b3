#pragma once

#include "model/ItemTypes.h"
#include "model/MonsterTypes.h"

#include <span>
#include <vector>

namespace Assets::Scriptts::Models {

struct MonsterRow {
    MonsterTypes Type;
    // Player's calculated hits this kind takes to die.
    int HitsToDie;
    // This kind's hits it takes to kill the player.
    int HitsToKill;
    float Range;
    bool Is2Hands;
    bool HaveShield;
    int Experience;
    float SpeedMovement;
    // Item kinds in roll order.
    std::vector<ItemTypes> Loot;
};

std::span<const MonsterRow> MonsterRows();

} // namespace Assets::Scriptts::Models
