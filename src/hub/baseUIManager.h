#pragma once

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "model/TalentsPlayer.h"

#include <array>

// The hub's scene entry, its normal view and back button, and the talents screen.
// Sits on the object tagged "UI", first of its components, so the player is loaded before the others start.
class baseUIManager : public engine::Component {
public:
    static constexpr int TalentCount = 18;

    // Hub navigation (set in the scene).
    engine::Camera* cam = nullptr;
    engine::GameObject* btnBack = nullptr;
    engine::GameObject* talentsPanel = nullptr;
    engine::GameObject* diaryPanel = nullptr;
    engine::GameObject* alchemyPanel = nullptr;
    engine::GameObject* mapPanel = nullptr;
    engine::GameObject* mapPanelInfo = nullptr;
    engine::GameObject* description = nullptr;
    engine::GameObject* btnSettings = nullptr;
    engine::GameObject* talentsAvailables = nullptr;
    engine::GameObject* btnShop = nullptr;

    // The talents screen (set in the scene).
    engine::Button* btnTalentUp = nullptr;
    engine::Label* talentTitle = nullptr;
    engine::Label* talentDescription = nullptr;
    engine::Label* talentUnlock = nullptr;
    engine::Label* talentPoints = nullptr;
    // Entry i belongs to the talent whose Id is i + 1; each has "backGround/level" with a Label.
    std::array<engine::GameObject*, TalentCount> talentsButons{};
    // The talent last shown in the description box; null before the first tap.
    Assets::Scriptts::Models::TalentsPlayer* selectedTalent = nullptr;

    // Scene entry.
    void Start() override;

    void DeactiveAll();
    void BtnBack();

    void InitializeTalentsStatus();
    void UpdateTalentLevelText(const Assets::Scriptts::Models::TalentsPlayer& currentTalent, int i);
    // Bound to the talent buttons; id is a talent Id, 1 to 18.
    void ShowTalentDescription(int id);
    void UpgradeTalent();
    void UpdateTalentsAvailablesText();
    void UpdateTalentsAvailablesImage(bool show);

private:
    bool CanUpgrade(const Assets::Scriptts::Models::TalentsPlayer& talent) const;
};
