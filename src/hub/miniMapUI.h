#pragma once

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "model/Zone.h"

#include <array>
#include <memory>

// The crypt map panel: one button per crypt with its level, the picked crypt's info and the start of a run.
class miniMapUI : public engine::Component {
public:
    static constexpr int CriptCount = 7;
    static constexpr float TransitionSeconds = 1.0f;

    // Set in the scene; criptN belongs to the crypt with Id N.
    engine::Button* cript0 = nullptr;
    engine::Button* cript1 = nullptr;
    engine::Button* cript2 = nullptr;
    engine::Button* cript3 = nullptr;
    engine::Button* cript4 = nullptr;
    engine::Button* cript5 = nullptr;
    engine::Button* cript6 = nullptr;
    engine::Label* cript0Level = nullptr;
    engine::Label* cript1Level = nullptr;
    engine::Label* cript2Level = nullptr;
    engine::Label* cript3Level = nullptr;
    engine::Label* cript4Level = nullptr;
    engine::Label* cript5Level = nullptr;
    engine::Label* cript6Level = nullptr;
    engine::Label* criptTitle = nullptr;
    engine::Label* criptDescription = nullptr;
    engine::GameObject* criptInfo = nullptr;
    // Screen transition with the trigger "Start".
    engine::Animator* transition = nullptr;

    // Builds the crypt table when missing; the buttons are computed once here.
    void Start() override;

    void UpdateCriptButtonStatus();
    void UpdateCriptButtonText();
    // Bound to each crypt button with that crypt's id.
    void SelectCript(int idScenario);
    // Bound to the info panel's start button.
    void StartNewRun();
    void LoadLevel();

    const std::shared_ptr<Assets::Scriptts::Models::Zone>& SelectedZone() const { return selectedZone; }

private:
    std::array<engine::Button*, CriptCount> CriptButtons() const;
    std::array<engine::Label*, CriptCount> CriptLevels() const;

    std::shared_ptr<Assets::Scriptts::Models::Zone> selectedZone;
};
