/*
 * Connects the settings widgets to the player's record and saves after a change of language or
 * sound. Whether the settings panel is open is kept in GameManager, not here, so Start can restore
 * it. Without a player record, language and sound changes are ignored.
 */
#include "texts/settingsMenuUI.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "texts/AudioManager.h"
#include "texts/textTranslator.h"

using Assets::Scriptts::Models::Culture;
using Assets::Scriptts::Models::DataManagement;
using Assets::Scriptts::Models::GameManager;

void settingsMenuUI::Start() {
    if (settingsPanel != nullptr) {
        settingsPanel->SetActive(GameManager::IsSettingsOpen);
    }
    if (sound != nullptr) {
        sound->SetIsOnWithoutNotify(GameManager::Player && GameManager::Player->EnableSound);
        // Attached only now, so the initial state is not taken for the player's choice.
        sound->onValueChanged.AddListener([this](bool) { ToggleSound(); });
    }
    UpdateLabels();
}

void settingsMenuUI::TogglePanel() {
    GameManager::IsSettingsOpen = !GameManager::IsSettingsOpen;
    if (settingsPanel != nullptr) {
        settingsPanel->SetActive(GameManager::IsSettingsOpen);
    }
}

void settingsMenuUI::ToggleCreditPanel() {
    TogglePanelVisibility(creditsPanel);
}

void settingsMenuUI::ToggleAboutPanel() {
    TogglePanelVisibility(aboutPanel);
}

void settingsMenuUI::TogglePanelVisibility(engine::GameObject* panel) {
    if (panel == nullptr) {
        return;
    }
    // Goes by what is active in the hierarchy, so the credits and about panels need no flag of
    // their own.
    panel->SetActive(!panel->ActiveInHierarchy());
}

void settingsMenuUI::SetCulture(int id) {
    if (!GameManager::Player) {
        return;
    }
    GameManager::Player->SelectedLanguage = static_cast<Culture>(id);
    // Comes after the language is stored, because the translators fetch their text anew here.
    UpdateLabels();
    DataManagement::SaveData();
}

void settingsMenuUI::ExitGame() {
    // Saved first, while the program is still running normally.
    DataManagement::SaveData();
    engine::Application::Quit();
}

void settingsMenuUI::ToggleSound() {
    if (!GameManager::Player || sound == nullptr) {
        return;
    }
    // Set before a sound is requested: AudioManager::Play reads this flag, and the click and theme
    // would otherwise stay silent.
    GameManager::Player->EnableSound = sound->IsOn();
    if (sound->IsOn()) {
        AudioManager::PlayIn(scene(), GameSounds::BtnClick);
        AudioManager::PlayIn(scene(), GameSounds::BaseTheme);
    } else {
        AudioManager::StopIn(scene(), GameSounds::BaseTheme);
    }
    DataManagement::SaveData();
}

void settingsMenuUI::UpdateLabels() {
    for (textTranslator* translator : scene().FindObjectsOfType<textTranslator>()) {
        translator->RefreshText();
    }
}
