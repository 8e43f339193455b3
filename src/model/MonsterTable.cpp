/*
 * Holds the fixed figures and loot lists of the monster kinds and exposes them as a read-only
 * view.
 */
#include "model/MonsterTable.h"

namespace Assets::Scriptts::Models {
namespace {

using M = MonsterTypes;
using I = ItemTypes;

// The shared loot lists have to stand above kRows, which copies them while it is being initialised
// in file order. Their order is the roll order.
const std::vector<ItemTypes> kUndeadLoot{I::BonePart, I::DeadEye, I::ElementalRock, I::SpectralRock,
                                         I::SpectralFeather};
const std::vector<ItemTypes> kKnightLoot{I::SpecialCoins, I::BonePart, I::LuminicGem, I::SpectralFeather,
                                         I::DeadEye};
const std::vector<ItemTypes> kBruteLoot{I::SpecialCoins, I::BonePart, I::LuminicGem, I::DeadEye,
                                        I::SpectralFeather};

// UndeadNormal, for example, dies after 2 calculated hits, kills in 7, and gives 50 experience.
// The two flags are Is2Hands and then HaveShield; swapping them would still compile.
const std::vector<MonsterRow> kRows{
    {M::UndeadShield, 5, 16, 1.3f, false, true, 70, 1.2f, kUndeadLoot},
    {M::UndeadNormal, 2, 7, 1.5f, false, false, 50, 1.3f, kUndeadLoot},
    {M::SkeletonKnightNormal, 4, 6, 1.6f, false, false, 50, 1.5f, kKnightLoot},
    {M::SkeletonKnightShield, 7, 12, 1.5f, false, true, 80, 1.4f, kKnightLoot},
    {M::SkeletonKnight2Hands,
     5,
     4,
     1.5f,
     true,
     false,
     85,
     1.5f,
     {I::SpecialCoins, I::DeadEye, I::LuminicGem}},
    {M::Ghoul, 15, 3, 2.0f, false, false, 95, 1.8f, kBruteLoot},
    {M::Dragonide, 22, 1, 2.6f, false, true, 200, 1.6f, kBruteLoot},
};

} // namespace

std::span<const MonsterRow> MonsterRows() {
    return kRows;
}

} // namespace Assets::Scriptts::Models
