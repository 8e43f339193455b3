#pragma once

#include "model/Dictionary.h"
#include "model/ZoneTypes.h"

#include <optional>
#include <span>
#include <utility>

namespace Assets::Scriptts::Models {

struct ZoneRow {
    ZoneTypes Id;
    Dictionary NameId;
    Dictionary DescriptionId;
    // Prerequisite crypt and the level it must have reached.
    std::optional<std::pair<ZoneTypes, int>> UnlockRequisit;
};

// The seven crypts, each after its prerequisite.
std::span<const ZoneRow> ZoneRows();

} // namespace Assets::Scriptts::Models
