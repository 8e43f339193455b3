#include "scenes/RestZoneMapLook.h"

#include "engine/GameObject.h"
#include "engine/Label.h"
#include "model/GameManager.h"
#include "model/Zone.h"

using namespace Assets::Scriptts::Models;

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
            crypt.requisite->text = zone->UnlockRequisitDescription();
        }
    }
}
