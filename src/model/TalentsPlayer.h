#pragma once

#include "model/Dictionary.h"
#include "model/Map.h"
#include "model/TalentsTypes.h"

#include <optional>
#include <string>

namespace Assets::Scriptts::Models {

// One talent of the player's tree: its level, cap, tier and unlock conditions. Stored with the player.
class TalentsPlayer {
public:
    // For readers that fill every field themselves.
    TalentsPlayer() = default;
    TalentsPlayer(Dictionary _nameId, Dictionary _descriptionId);

    // The talent's TalentsTypes value.
    int Id = 0;
    Dictionary nameId = Dictionary::TalentNamePowerGrowth;
    Dictionary descriptionId = Dictionary::TalentNamePowerGrowth;
    int CurrentLevel = 0;
    int MaxLevel = 0;
    // Tier in the tree, 1 to 5.
    int RankSet = 0;
    // The requisite text as last built by UnlockRequisit(); null until first built.
    std::optional<std::string> unlockRequisit;
    // Prerequisite talent -> level it must have reached, in insertion order.
    Map<TalentsTypes, int> UnlockConditions;

    std::string Name() const;
    std::string Description() const;

    // Open only when every condition is met by the talents of GameManager::Player.
    bool IsLocked() const;
    // Rebuilds the requisite text (left in unlockRequisit) on every call for a talent with conditions;
    // returns it while the talent is locked, the empty string otherwise.
    std::string UnlockRequisit();

    bool operator==(const TalentsPlayer&) const = default;
};

} // namespace Assets::Scriptts::Models
