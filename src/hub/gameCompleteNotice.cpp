/*
 * Shows the completion notice when all crypts with ids 0 to 5 are complete.
 */
#include "hub/gameCompleteNotice.h"

#include "hub/miniMapUI.h"
#include "model/GameManager.h"

using namespace Assets::Scriptts::Models;

void gameCompleteNotice::Start() {
    if (!GameManager::Zones) {
        GameManager::InitializeZonesData();
    }
    if (notice != nullptr) {
        notice->SetActive(EveryOpenableCryptComplete());
    }
}

bool gameCompleteNotice::EveryOpenableCryptComplete() {
    // Without a crypt table or a player the answer is false, so the notice stays hidden.
    if (!GameManager::Zones || !GameManager::Player) {
        return false;
    }
    int complete = 0;
    for (const std::shared_ptr<Zone>& zone : *GameManager::Zones) {
        if (static_cast<int>(zone->Id) < miniMapUI::CriptCount - 1 && zone->IsComplete()) {
            ++complete;
        }
    }
    // Needs a count of six; five complete crypts are not enough.
    return complete == miniMapUI::CriptCount - 1;
}
