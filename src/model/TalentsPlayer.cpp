/*
 * Gives a talent its texts in the player's language and decides whether it is open. Conditions
 * name other talents, whose current levels are read from GameManager::Player on every call, so a
 * player must be loaded first.
 */
#include "model/TalentsPlayer.h"

#include "model/GameManager.h"

namespace Assets::Scriptts::Models {
namespace {

// The returned reference points into the player's list and is good only while that list is
// unchanged.
const TalentsPlayer& OwnersTalent(TalentsTypes id) {
    if (!GameManager::Player) {
        throw LookupError("no player loaded to look up talent " + ToString(id));
    }
    const auto* talent = GameManager::Player->Talents.FindFirst(
        [id](const TalentsPlayer& t) { return t.Id == static_cast<int>(id); });
    if (!talent) {
        throw LookupError("no talent " + ToString(id) + " in the player's talents");
    }
    return *talent;
}

} // namespace

TalentsPlayer::TalentsPlayer(Dictionary _nameId, Dictionary _descriptionId)
    : nameId(_nameId), descriptionId(_descriptionId) {}

std::string TalentsPlayer::Name() const {
    return GameManager::GetTranslation(nameId);
}

std::string TalentsPlayer::Description() const {
    return GameManager::GetTranslation(descriptionId);
}

bool TalentsPlayer::IsLocked() const {
    if (UnlockConditions.Empty()) {
        return false;
    }
    // Every condition is looked up even after one has failed, so a missing prerequisite always
    // throws. With two conditions and one met, 1 != 2 keeps the talent locked.
    int met = 0;
    for (const auto& [talent, level] : UnlockConditions) {
        if (OwnersTalent(talent).CurrentLevel >= level) {
            ++met;
        }
    }
    return met != UnlockConditions.Count();
}

// One condition of level 3 on PowerGrowth gives, in Spanish, "Requiere:", a line break and "-3
// puntos en 'Poder Creciente'".
std::string TalentsPlayer::UnlockRequisit() {
    if (!UnlockConditions.Empty()) {
        std::string text = GameManager::GetTranslation(Dictionary::OthersRequire) + ":";
        const std::string pointsOn = GameManager::GetTranslation(Dictionary::OthersPointsOn);
        for (const auto& [talent, level] : UnlockConditions) {
            text += "\n-" + std::to_string(level) + " " + pointsOn + " '" + OwnersTalent(talent).Name() + "'";
        }
        unlockRequisit = std::move(text);
    }
    return IsLocked() ? unlockRequisit.value_or("") : "";
}

} // namespace Assets::Scriptts::Models
