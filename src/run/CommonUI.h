#pragma once

#include "engine/Component.h"

namespace engine {
class Animator;
class Label;
class Slider;
} // namespace engine

// The run's clock, experience bar, reward and way back to the rest zone.
class CommonUI : public engine::Component {
public:
    engine::Slider* clock = nullptr;
    engine::Slider* playerExp = nullptr;
    engine::Label* clockTime = nullptr;
    // Screen transition with the trigger "Start".
    engine::Animator* transition = nullptr;

    void Start() override;
    void Update() override;

    void InitClock();
    void UpdateTime();
    void LevelComplete();
    void UpdatePlayerLevel();
    void BackToRestZone();
    void ExitGame();
    // The one-second transition, then the rest zone.
    void LoadLevel();

    bool RewardGranted() const { return rewardGranted; }

private:
    void ShowClock();

    bool rewardGranted = false;
    bool loseSound = false;
    // The way back is already under way; a second request changes nothing.
    bool leaving = false;
};
