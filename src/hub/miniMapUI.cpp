/*
 * Fills the crypt map from the zone table and starts a run in the crypt the player picks. Start
 * makes sure the table exists before the button and level updates read it. SelectCript stores the
 * pick and fills the info panel; StartNewRun hands its id to GameManager and LoadLevel changes the
 * scene after the transition. Button and label arrays are indexed by crypt id, which ties the
 * widgets to the zones.
 */
#include "hub/miniMapUI.h"

#include "engine/Routine.h"
#include "model/GameManager.h"
#include "platform/Log.h"

#include <string>

using namespace Assets::Scriptts::Models;

namespace {

// Compares ids and does not use the position in the table, so the table's order does not matter.
// Gives null when the table is missing or has no such id.
std::shared_ptr<Zone> FindZone(int id) {
    if (!GameManager::Zones) {
        return nullptr;
    }
    for (const std::shared_ptr<Zone>& zone : *GameManager::Zones) {
        if (static_cast<int>(zone->Id) == id) {
            return zone;
        }
    }
    return nullptr;
}

} // namespace

void miniMapUI::Start() {
    if (!GameManager::Zones) {
        GameManager::InitializeZonesData();
    }
    UpdateCriptButtonStatus();
    UpdateCriptButtonText();
}

void miniMapUI::UpdateCriptButtonStatus() {
    int open = 0;
    // Reads the table without a null check, so it must be built first, as Start does.
    for (const std::shared_ptr<Zone>& zone : *GameManager::Zones) {
        // Counts zones still below the top level. One zone a single level short makes the count 1,
        // which is enough to keep the seventh crypt hidden.
        if (zone->CurrentZoneLevel() < GameManager::MaxZoneLevel) {
            ++open;
        }
    }
    const auto buttons = CriptButtons();
    // Stops at id 5, because the seventh button is shown or hidden below and not enabled or
    // disabled.
    for (int k = 0; k < CriptCount - 1; ++k) {
        const std::shared_ptr<Zone> zone = FindZone(k);
        engine::Button* button = buttons[static_cast<std::size_t>(k)];
        if (button != nullptr && zone) {
            button->interactable = zone->IsUnlocked();
        }
    }
    // The seventh crypt counts itself: it shows only once all seven stand at the top level.
    if (cript6 != nullptr) {
        cript6->gameObject().SetActive(open == 0);
    }
}

void miniMapUI::UpdateCriptButtonText() {
    const auto levels = CriptLevels();
    for (int k = 0; k < CriptCount; ++k) {
        const std::shared_ptr<Zone> zone = FindZone(k);
        engine::Label* level = levels[static_cast<std::size_t>(k)];
        if (level != nullptr && zone) {
            level->text = std::to_string(zone->CurrentZoneLevel());
        }
    }
}

void miniMapUI::SelectCript(int idScenario) {
    std::shared_ptr<Zone> zone = FindZone(idScenario);
    // An unknown id leaves the earlier pick and its info panel untouched.
    if (!zone) {
        platform::Log::Warning("miniMapUI: no crypt with id " + std::to_string(idScenario));
        return;
    }
    selectedZone = zone;
    if (criptInfo != nullptr) {
        criptInfo->SetActive(true);
    }
    if (criptTitle != nullptr) {
        criptTitle->text = selectedZone->Name();
    }
    if (criptDescription != nullptr) {
        criptDescription->text = selectedZone->Description();
    }
}

void miniMapUI::StartNewRun() {
    if (!selectedZone) {
        platform::Log::Warning("miniMapUI: start pressed before a crypt was picked");
        return;
    }
    // Set before the scene change, since this component's own pick belongs to the hub scene.
    GameManager::SelectedZone = selectedZone->Id;
    LoadLevel();
}

void miniMapUI::LoadLevel() {
    // The call returns at once; the scene loads TransitionSeconds later, giving the transition
    // time to play. A missing animator skips the effect but not the wait or the load.
    StartRoutine(engine::Routine()
                     .Do([this] {
                         if (transition != nullptr) {
                             transition->SetTrigger("Start");
                         }
                     })
                     .Wait(TransitionSeconds)
                     .Do([] {
                         if (GameManager::LoadScene) {
                             GameManager::LoadScene("GameZone");
                         } else {
                             platform::Log::Warning("miniMapUI: no scene loader installed for GameZone");
                         }
                     }));
}

std::array<engine::Button*, miniMapUI::CriptCount> miniMapUI::CriptButtons() const {
    // Position must equal crypt id, here and in CriptLevels, because callers index both with the
    // id they pass to FindZone.
    return {cript0, cript1, cript2, cript3, cript4, cript5, cript6};
}

std::array<engine::Label*, miniMapUI::CriptCount> miniMapUI::CriptLevels() const {
    return {cript0Level, cript1Level, cript2Level, cript3Level, cript4Level, cript5Level, cript6Level};
}
