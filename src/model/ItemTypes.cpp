/*
 * Converts item kinds to and from text through one shared name table, so both directions agree on
 * the spelling. KeyText also reaches ToString when a Map keyed by item kind reports an error.
 */
#include "model/ItemTypes.h"

#include "model/EnumNames.h"

#include <array>

namespace Assets::Scriptts::Models {
namespace {

// A new member needs its row here and a larger array size.
constexpr std::array<EnumName<ItemTypes>, 10> kNames{{
    {ItemTypes::SpecialCoins, "SpecialCoins"},
    {ItemTypes::LuminicGem, "LuminicGem"},
    {ItemTypes::SpectralRock, "SpectralRock"},
    {ItemTypes::ElementalRock, "ElementalRock"},
    {ItemTypes::BonePart, "BonePart"},
    {ItemTypes::SpectralFeather, "SpectralFeather"},
    {ItemTypes::DeadEye, "DeadEye"},
    {ItemTypes::HealthPotion, "HealthPotion"},
    {ItemTypes::ManaPotion, "ManaPotion"},
    {ItemTypes::TalentPoint, "TalentPoint"},
}};

} // namespace

std::string ToString(ItemTypes value) {
    return NameOf<ItemTypes>(kNames, value);
}

bool TryParse(std::string_view name, ItemTypes& out) {
    return ParseName<ItemTypes>(kNames, name, out);
}

} // namespace Assets::Scriptts::Models
