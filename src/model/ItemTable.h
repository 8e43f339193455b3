#pragma once

#include "model/Dictionary.h"
#include "model/ItemTypes.h"

#include <span>
#include <utility>
#include <vector>

namespace Assets::Scriptts::Models {

struct ItemRow {
    ItemTypes Id;
    Dictionary NameId;
    Dictionary DescriptionId;
    float DropProbability;
    int MaxDrop;
    int CraftExperienceGiven;
    // Empty for an item that cannot be crafted.
    std::vector<std::pair<ItemTypes, int>> CraftMaterials;
};

// The nine rows of the item table, in order; TalentPoint has none.
std::span<const ItemRow> ItemRows();

} // namespace Assets::Scriptts::Models
