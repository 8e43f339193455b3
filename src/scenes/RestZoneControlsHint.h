#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Label;
} // namespace engine

// How to play with the device in hand, in the player's language: touch as gestures (the two thumbs on
// their sticks and a tap on the spell), keys or the gamepad as a line of controls. Shown on the first
// start and from the settings menu; a tap puts it away.
class RestZoneControlsHint : public engine::Component {
public:
    // Set by the program before the hub starts, on the very first start.
    static bool ShowAtStart;

    engine::GameObject* panel = nullptr;
    engine::GameObject* gestures = nullptr;
    engine::Label* text = nullptr;

    void Start() override;
    void LateUpdate() override;
    void Show();
    void Hide();
};
