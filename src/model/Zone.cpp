/*
 * Answers for one crypt: its texts, its level and whether it can be entered. Levels are read from
 * GameManager::Player on each call, while the prerequisite crypt is found once, at construction,
 * and kept.
 */
#include "model/Zone.h"

#include "model/GameManager.h"

namespace Assets::Scriptts::Models {

Zone::Zone(Dictionary _nameId, Dictionary _descriptionId, std::optional<Requisite> _unlockRequisit)
    : nameId(_nameId), descriptionId(_descriptionId), unlockRequisit(_unlockRequisit) {
    if (unlockRequisit) {
        zoneDependency = GameManager::FindZone(unlockRequisit->first);
    }
}

std::string Zone::Name() const {
    return GameManager::GetTranslation(nameId);
}

std::string Zone::Description() const {
    return GameManager::GetTranslation(descriptionId);
}

std::string Zone::UnlockRequisitDescription() const {
    // Past this point unlockRequisit has a value, since zoneDependency is set only from it.
    if (!zoneDependency) {
        return "";
    }
    return GameManager::GetTranslation(Dictionary::OthersZoneRequire) + " " +
           std::to_string(unlockRequisit->second) + " " +
           GameManager::GetTranslation(Dictionary::OthersZoneCript) + " " + zoneDependency->Name() + ".";
}

int Zone::CurrentZoneLevel() const {
    if (!GameManager::Player) {
        throw LookupError("no player loaded to read the level of " + ToString(Id));
    }
    const auto& levels = GameManager::Player->ZonesStatus;
    if (!levels.ContainsKey(Id)) {
        throw LookupError("no crypt level for " + ToString(Id));
    }
    return levels.At(Id);
}

// A completed crypt counts as not unlocked, even with its prerequisite met. If the prerequisite
// needs level 5, level 4 returns false and level 5 goes on to the completion test.
bool Zone::IsUnlocked() const {
    if (zoneDependency && zoneDependency->CurrentZoneLevel() < unlockRequisit->second) {
        return false;
    }
    return !IsComplete();
}

bool Zone::IsComplete() const {
    return CurrentZoneLevel() == GameManager::MaxZoneLevel;
}

} // namespace Assets::Scriptts::Models
