#pragma once

#include "engine/Component.h"

#include <string>

namespace engine {
class Animator;
}

class CommonUI;
class RunBanner;

// Tells the player how the run ends when the transition starts, and that the crypt's reward was given
// when it is.
class GameZoneRunEnd : public engine::Component {
public:
    CommonUI* common = nullptr;
    engine::Animator* transition = nullptr;
    RunBanner* ending = nullptr;
    RunBanner* reward = nullptr;
    float rewardSeconds = 3.0f;

    void LateUpdate() override;
    // The banner's title and line for the run as it stands.
    void Compose(std::string& title, std::string& detail) const;

private:
    bool ended_ = false;
    bool rewarded_ = false;
};
