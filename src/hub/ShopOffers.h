#pragma once

#include "model/Dictionary.h"
#include "model/ItemTypes.h"

#include <array>

// The shop's six offers: the one table the shop's purchases and its scene both read.
struct ShopOffer {
    int buttonShopId;
    Assets::Scriptts::Models::ItemTypes itemId;
    int quantity;
    int price;
    Assets::Scriptts::Models::Dictionary titleId;
    Assets::Scriptts::Models::Dictionary descriptionId;
};

namespace ShopOffers {

using Assets::Scriptts::Models::Dictionary;
using Assets::Scriptts::Models::ItemTypes;

// Packs of ten are cheaper per unit than single units.
inline constexpr std::array<ShopOffer, 6> All{{
    {0, ItemTypes::HealthPotion, 10, 40, Dictionary::ShopTitleHealthPotionTen,
     Dictionary::ShopDescriptionHealthPotionTen},
    {1, ItemTypes::HealthPotion, 1, 5, Dictionary::ShopTitleHealthPotionOne,
     Dictionary::ShopDescriptionHealthPotionOne},
    {2, ItemTypes::ManaPotion, 10, 85, Dictionary::ShopTitleManaPotionTen,
     Dictionary::ShopDescriptionManaPotionTen},
    {3, ItemTypes::ManaPotion, 1, 10, Dictionary::ShopTitleManaPotionOne,
     Dictionary::ShopDescriptionManaPotionOne},
    {4, ItemTypes::TalentPoint, 10, 790, Dictionary::ShopTitleTalentTen,
     Dictionary::ShopDescriptionTalentTen},
    {5, ItemTypes::TalentPoint, 1, 90, Dictionary::ShopTitleTalentOne, Dictionary::ShopDescriptionTalentOne},
}};

// The offer with that number; the table has ids 0 to 5.
constexpr const ShopOffer& Find(int buttonShopId) {
    for (const ShopOffer& offer : All) {
        if (offer.buttonShopId == buttonShopId) {
            return offer;
        }
    }
    return All.front();
}

} // namespace ShopOffers
