/*
 * Brings the hub up on scene entry, returns it to its normal view and runs the talents screen.
 * Start loads the player record first, and the rest of the code reads it through
 * GameManager::Player without a null check. Tapping a talent stores it in selectedTalent, which
 * UpgradeTalent then raises, pays for and saves. After each change the level text, the point count
 * and the upgrade button are refreshed from the record, so the record stays the single source of
 * what is shown.
 */
#include "hub/baseUIManager.h"

#include "engine/Application.h"
#include "engine/Scene.h"
#include "hub/HubStation.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "platform/Log.h"
#include "texts/AudioManager.h"

#include <string>

using namespace Assets::Scriptts::Models;

namespace {

// Skips objects the scene left unset, so callers can switch a whole list without checking each
// one.
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// The pointer leads to the player's own entry, not a copy, which is how UpgradeTalent changes the
// record. Callers test for null when no talent has the id.
TalentsPlayer* FindTalent(int id) {
    return GameManager::Player->Talents.FindFirst([id](const TalentsPlayer& t) { return t.Id == id; });
}

} // namespace

void baseUIManager::Start() {
    // With no folder to write in there is no save file: the game plays and keeps nothing.
    const std::string& folder = engine::Application::PersistentDataPath();
    GameManager::DataPath = folder.empty() ? std::string() : folder + "/player.pj";
    // A return from a crypt keeps the record in memory.
    DataManagement::InitializePlayerData();
    // Needs the loaded player, as does DeactiveAll, so both come after InitializePlayerData.
    InitializeTalentsStatus();
    DeactiveAll();
    AudioManager::PlayIn(scene(), GameSounds::BaseTheme);
}

void baseUIManager::DeactiveAll() {
    SetActive(btnSettings, true);
    SetActive(btnShop, true);
    SetActive(btnBack, false);
    SetActive(talentsPanel, false);
    SetActive(diaryPanel, false);
    SetActive(alchemyPanel, false);
    SetActive(mapPanel, false);
    SetActive(mapPanelInfo, false);
    SetActive(description, false);
    // Sets the object directly and not through UpdateTalentsAvailablesImage, so the real state is
    // applied whatever the talents panel is doing.
    SetActive(talentsAvailables, GameManager::Player->TalentsPointsAvailables() > 0);
}

void baseUIManager::BtnBack() {
    // The back button is visible only while a station is entered, so its active state tells
    // whether there is a view to leave. A second press after DeactiveAll has hidden it does not
    // fire the camera trigger again.
    if (btnBack == nullptr || !btnBack->ActiveSelf()) {
        return;
    }
    HubStation::FireCameraTrigger(cam, "ReturnToNormalView");
    DeactiveAll();
}

void baseUIManager::InitializeTalentsStatus() {
    UpdateTalentsAvailablesText();
    for (int i = 0; i < static_cast<int>(talentsButons.size()); ++i) {
        // Talent ids count from 1 and the button array from 0, so button 0 shows talent 1 and
        // button 17 shows talent 18.
        if (const TalentsPlayer* talent = FindTalent(i + 1)) {
            UpdateTalentLevelText(*talent, i);
        } else {
            platform::Log::Warning("baseUIManager: the player has no talent with Id " +
                                   std::to_string(i + 1));
        }
    }
    UpdateTalentsAvailablesImage(GameManager::Player->TalentsPointsAvailables() > 0);
}

// At level 3 with a cap of 5 the text is "3/5"; at level 120 with a cap of 500 it is "120".
void baseUIManager::UpdateTalentLevelText(const TalentsPlayer& currentTalent, int i) {
    // Caps of 500 and 999 would crowd the button, so those show the level alone.
    const std::string text = currentTalent.MaxLevel <= 9 ? std::to_string(currentTalent.CurrentLevel) + "/" +
                                                               std::to_string(currentTalent.MaxLevel)
                                                         : std::to_string(currentTalent.CurrentLevel);
    // An index outside the array gives null here, which ends in the warning below and not in a
    // read past the end.
    engine::GameObject* button = i >= 0 && i < static_cast<int>(talentsButons.size())
                                     ? talentsButons[static_cast<std::size_t>(i)]
                                     : nullptr;
    engine::GameObject* level = button != nullptr ? button->Find("backGround/level") : nullptr;
    engine::Label* label = level != nullptr ? level->GetComponent<engine::Label>() : nullptr;
    if (label == nullptr) {
        platform::Log::Warning("baseUIManager: talent button " + std::to_string(i) +
                               " has no label at backGround/level");
        return;
    }
    label->text = text;
}

void baseUIManager::ShowTalentDescription(int id) {
    SetActive(description, true);
    // Kept for UpgradeTalent. An unknown id replaces the earlier choice with null, so the upgrade
    // button cannot act on a talent that is no longer the one asked for.
    selectedTalent = FindTalent(id);
    if (selectedTalent == nullptr) {
        platform::Log::Warning("baseUIManager: no talent with Id " + std::to_string(id));
        return;
    }
    if (talentTitle != nullptr) {
        talentTitle->text = selectedTalent->Name();
    }
    if (talentDescription != nullptr) {
        talentDescription->text = selectedTalent->Description();
    }
    if (talentUnlock != nullptr) {
        talentUnlock->text = selectedTalent->UnlockRequisit();
    }
    if (btnTalentUp != nullptr) {
        btnTalentUp->interactable = CanUpgrade(*selectedTalent);
    }
}

void baseUIManager::UpgradeTalent() {
    if (GameManager::Player->TalentsPointsAvailables() < 1 || selectedTalent == nullptr) {
        return;
    }
    // Lock and cap are the button's business: it is interactable only when both allow a level.
    selectedTalent->CurrentLevel += 1;
    // Taken before the button and the point count are refreshed below, so both see the reduced
    // total and spending the last point disables the button.
    GameManager::Player->UpdateItemInventory(ItemTypes::TalentPoint, -1);
    // Turns the id back into a button index: talent 4 sits on button 3.
    UpdateTalentLevelText(*selectedTalent, selectedTalent->Id - 1);
    if (btnTalentUp != nullptr) {
        btnTalentUp->interactable = CanUpgrade(*selectedTalent);
    }
    UpdateTalentsAvailablesText();
    DataManagement::SaveData();
}

void baseUIManager::UpdateTalentsAvailablesText() {
    if (talentPoints != nullptr) {
        talentPoints->text = std::to_string(GameManager::Player->TalentsPointsAvailables());
    }
}

void baseUIManager::UpdateTalentsAvailablesImage(bool show) {
    // While the talents panel is on screen the marker is left as it is; DeactiveAll sets it when
    // the player goes back.
    if (talentsPanel != nullptr && talentsPanel->ActiveInHierarchy()) {
        return;
    }
    SetActive(talentsAvailables, show);
}

bool baseUIManager::CanUpgrade(const TalentsPlayer& talent) const {
    return !talent.IsLocked() && talent.CurrentLevel < talent.MaxLevel &&
           GameManager::Player->TalentsPointsAvailables() > 0;
}
