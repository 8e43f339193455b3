#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Toggle;
} // namespace engine

// The settings menu: sound on or off, language, credits and about panels, quitting. Saves each choice.
class settingsMenuUI : public engine::Component {
public:
    engine::GameObject* settingsPanel = nullptr;
    engine::GameObject* creditsPanel = nullptr;
    engine::GameObject* aboutPanel = nullptr;
    engine::Toggle* sound = nullptr;

    void Start() override;

    void TogglePanel();
    void ToggleCreditPanel();
    void ToggleAboutPanel();
    void SetCulture(int id);
    void ExitGame();
    void ToggleSound();
    void UpdateLabels();

private:
    static void TogglePanelVisibility(engine::GameObject* panel);
};
