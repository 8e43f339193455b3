#pragma once

#include "model/Dictionary.h"
#include "model/ItemTypes.h"
#include "model/Map.h"

#include <optional>
#include <string>

namespace Assets::Scriptts::Models {

// One row of the item table: texts, drop chance and size, and the crafting recipe. Shared, never saved.
class Item {
public:
    Item(Dictionary nameId, Dictionary descriptionId);

    ItemTypes Id = ItemTypes::SpecialCoins;
    bool ShowInStore = false;
    // Percent, compared with a draw from 1 to 100.
    float DropProbability = 0.0f;
    // Exclusive upper bound of the dropped quantity.
    int MaxDrop = 0;
    // Experience per unit crafted.
    int CraftExperienceGiven = 0;
    // Materials used up per unit crafted; none for items that cannot be crafted.
    std::optional<Map<ItemTypes, int>> CraftMaterials;

    // In the player's current language, looked up on every call.
    std::string Name() const;
    std::string Description() const;

private:
    Dictionary NameId;
    Dictionary DescriptionId;
};

} // namespace Assets::Scriptts::Models
