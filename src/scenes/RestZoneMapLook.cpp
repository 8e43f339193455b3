#include "scenes/RestZoneMapLook.h"

#include "engine/GameObject.h"
#include "engine/Label.h"
#include "hub/miniMapUI.h"
#include "model/GameManager.h"
#include "model/Zone.h"
#include "scenes/HubCaptions.h"

#include <cctype>

using namespace Assets::Scriptts::Models;

// The text table names only the first two crypts; a requisite on a nameless one names it as the map does,
// by its numeral, instead of ending in "of the .".
std::string RestZoneMapLook::RequisiteText(int id) const {
    const std::shared_ptr<Zone> zone = GameManager::FindZone(static_cast<ZoneTypes>(id));
    const auto& requisite = zone->UnlockRequisit();
    const std::shared_ptr<Zone> opener = requisite ? GameManager::FindZone(requisite->first) : nullptr;
    if (!opener || !opener->Name().empty()) {
        return zone->UnlockRequisitDescription();
    }
    for (const Crypt& other : crypts) {
        if (other.id == static_cast<int>(requisite->first)) {
            return GameManager::GetTranslation(Dictionary::OthersZoneRequire) + " " +
                   std::to_string(requisite->second) + " " +
                   GameManager::GetTranslation(Dictionary::OthersZoneCript) + " " +
                   HubCaptions::Text(HubCaption::CryptByNumeral) + " " + other.numeral + ".";
        }
    }
    return zone->UnlockRequisitDescription();
}

// The info box titles a picked crypt with its name; a nameless one gets its numeral, as on its button.
void RestZoneMapLook::NameTheSelectedCrypt() const {
    if (map == nullptr || map->criptTitle == nullptr || !map->SelectedZone() ||
        !map->criptTitle->text.empty()) {
        return;
    }
    for (const Crypt& crypt : crypts) {
        if (crypt.id == static_cast<int>(map->SelectedZone()->Id)) {
            map->criptTitle->text = HubCaptions::Text(HubCaption::CryptByNumeral) + " " + crypt.numeral;
            map->criptTitle->text[0] =
                static_cast<char>(std::toupper(static_cast<unsigned char>(map->criptTitle->text[0])));
        }
    }
}

void RestZoneMapLook::LateUpdate() {
    if (!GameManager::Player || !GameManager::Zones) {
        return;
    }
    for (const Crypt& crypt : crypts) {
        const std::shared_ptr<Zone> zone = GameManager::FindZone(static_cast<ZoneTypes>(crypt.id));
        const bool locked = zone && !zone->IsUnlocked() && !zone->IsComplete();
        crypt.levelIcon->SetActive(!locked);
        crypt.level->SetActive(!locked);
        crypt.lock->SetActive(locked);
        crypt.requisite->gameObject().SetActive(locked);
        if (locked) {
            crypt.requisite->text = RequisiteText(crypt.id);
        }
    }
    NameTheSelectedCrypt();
}
