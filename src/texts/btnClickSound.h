#pragma once

#include "engine/Component.h"
#include "texts/GameSounds.h"

namespace engine {
class Button;
}

// Gives the button on its own object a click sound, besides whatever else it does.
class btnClickSound : public engine::Component {
public:
    GameSounds sound = GameSounds::BtnClick;

    void Start() override;

private:
    engine::Button* btn = nullptr;
};
