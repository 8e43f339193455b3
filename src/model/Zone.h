#pragma once

#include "model/Dictionary.h"
#include "model/ZoneTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Assets::Scriptts::Models {

// One crypt of the crypt table. Its level lives in the player's ZonesStatus; the row is never saved.
class Zone {
public:
    using Requisite = std::pair<ZoneTypes, int>;

    // The prerequisite's row must already be in GameManager::Zones (LookupError otherwise).
    Zone(Dictionary _nameId, Dictionary _descriptionId, std::optional<Requisite> _unlockRequisit);

    ZoneTypes Id = ZoneTypes::CriptSkeletons;

    std::string Name() const;
    std::string Description() const;
    // What opens this crypt, or the empty string for a crypt open from the start.
    std::string UnlockRequisitDescription() const;
    // The crypt and level that open this one, if any.
    const std::optional<Requisite>& UnlockRequisit() const { return unlockRequisit; }
    // GameManager::Player->ZonesStatus[Id], read on every call.
    int CurrentZoneLevel() const;
    bool IsUnlocked() const;
    // Exactly at GameManager::MaxZoneLevel.
    bool IsComplete() const;

private:
    Dictionary nameId;
    Dictionary descriptionId;
    std::optional<Requisite> unlockRequisit;
    std::shared_ptr<Zone> zoneDependency;
};

} // namespace Assets::Scriptts::Models
