#pragma once

namespace platform {

// The player's device settings, kept in their own file beside the save and never in it: they belong to
// the device in hand, not to the hero. Sound on/off and the language stay in the save.
struct PlayerSettings {
    static constexpr float MinVolume = 0.0f;
    static constexpr float MaxVolume = 1.0f;
    static constexpr float MinInterfaceScale = 0.85f;
    static constexpr float MaxInterfaceScale = 1.5f;

    float musicVolume = 0.7f;
    float effectsVolume = 1.0f;
    // Text size over what the window's size gives; 1 promises about 14 px at the least.
    float interfaceScale = 1.0f;
    // Sticks and action buttons change sides.
    bool leftHanded = false;
    // A stick appears where the thumb lands in its half of the screen.
    bool floatingSticks = false;
    bool vibration = true;

    bool operator==(const PlayerSettings&) const = default;
};

} // namespace platform
