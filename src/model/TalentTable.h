#pragma once

#include "model/Dictionary.h"
#include "model/TalentsTypes.h"

#include <span>
#include <utility>
#include <vector>

namespace Assets::Scriptts::Models {

struct TalentRow {
    TalentsTypes Id;
    Dictionary NameId;
    Dictionary DescriptionId;
    int MaxLevel;
    int RankSet;
    // Prerequisite talent and the level it needs, in insertion order.
    std::vector<std::pair<TalentsTypes, int>> Conditions;
};

// The 18 talents of a new player, in the order of the list.
std::span<const TalentRow> TalentRows();

} // namespace Assets::Scriptts::Models
