#pragma once

#include "engine/Component.h"
#include "model/PlayerNotices.h"

#include <deque>

namespace engine {
class Label;
} // namespace engine

// Tells the player, in their language, of the problems the game met: one notice at a time at the top of
// the screen, until it is tapped away or its time is up.
class RestZoneNoticeBanner : public engine::Component {
public:
    static constexpr float ShowSeconds = 9.0f;

    engine::Label* text = nullptr;

    void Update() override;
    void Dismiss();

private:
    void ShowNext();

    std::deque<Assets::Scriptts::Models::PlayerNotice> queue_;
    float left_ = 0.0f;
    bool showing_ = false;
};
