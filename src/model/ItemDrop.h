#pragma once

#include "model/ItemTypes.h"

namespace Assets::Scriptts::Models {

// A quantity of one kind of item: an inventory row, a looted-inventory row or one loot entry.
class ItemDrop {
public:
    ItemDrop() = default;
    ItemDrop(ItemTypes id, int quantity) : Id(id), Quantity(quantity) {}

    ItemTypes Id = ItemTypes::SpecialCoins;
    int Quantity = 0;

    bool operator==(const ItemDrop&) const = default;
};

} // namespace Assets::Scriptts::Models
