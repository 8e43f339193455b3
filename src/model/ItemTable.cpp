/*
 * Holds the fixed item data as one constant table and hands it out as a read-only view, without
 * copying.
 */
#include "model/ItemTable.h"

namespace Assets::Scriptts::Models {
namespace {

using I = ItemTypes;
using D = Dictionary;

// Values follow the field order of ItemRow. The HealthPotion row reads as drop chance 0, which a
// draw starting at 1 cannot meet, 10 experience per unit crafted, and a cost of 1 ElementalRock, 4
// BonePart and 3 DeadEye.
const std::vector<ItemRow> kRows{
    {I::SpecialCoins, D::LootNameSpecialCoin, D::LootDescriptionSpecialCoin, 12.5f, 10, 0, {}},
    {I::LuminicGem, D::LootNameLuminicGem, D::LootDescriptionLuminicGem, 64.6f, 6, 0, {}},
    {I::SpectralRock,
     D::LootNameSpectralRock,
     D::LootDescriptionSpectralRock,
     26.0f,
     2,
     0,
     {{I::LuminicGem, 1}}},
    {I::ElementalRock,
     D::LootNameElementalRock,
     D::LootDescriptionElementalRock,
     22.0f,
     3,
     0,
     {{I::LuminicGem, 1}}},
    {I::BonePart, D::LootNameBonePart, D::LootDescriptionBonePart, 52.0f, 4, 0, {}},
    {I::SpectralFeather, D::LootNameSpectralFeather, D::LootDescriptionSpectralFeather, 56.0f, 5, 0, {}},
    {I::DeadEye, D::LootNameDeadEye, D::LootDescriptionDeadEye, 62.0f, 4, 0, {}},
    {I::HealthPotion,
     D::ConsumibleNameHealthPotion,
     D::ConsumibleDescriptionHealthPotion,
     0.0f,
     0,
     10,
     {{I::ElementalRock, 1}, {I::BonePart, 4}, {I::DeadEye, 3}}},
    {I::ManaPotion,
     D::ConsumibleNameManaPotion,
     D::ConsumibleDescriptionManaPotion,
     0.0f,
     0,
     15,
     {{I::SpectralRock, 1}, {I::SpectralFeather, 5}, {I::DeadEye, 2}}},
};

} // namespace

// The view stays valid for the life of the process, since the table is never changed or rebuilt.
std::span<const ItemRow> ItemRows() {
    return kRows;
}

} // namespace Assets::Scriptts::Models
