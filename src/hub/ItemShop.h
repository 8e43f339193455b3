#pragma once

#include "model/Dictionary.h"
#include "model/ItemTypes.h"

#include <string>

// One offer of the shop: what it gives, how many and for how many bone coins.
class ItemShop {
public:
    ItemShop(Assets::Scriptts::Models::Dictionary titleId,
             Assets::Scriptts::Models::Dictionary descriptionId);

    Assets::Scriptts::Models::Dictionary TitleId;
    Assets::Scriptts::Models::Dictionary DescriptionId;
    int ButtonShopId = 0;
    Assets::Scriptts::Models::ItemTypes ItemId = Assets::Scriptts::Models::ItemTypes::SpecialCoins;
    int Price = 0;
    int Quantity = 0;

    // In the player's current language, looked up on every call.
    std::string Title() const;
    std::string Description() const;
};
