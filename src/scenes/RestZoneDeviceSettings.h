#pragma once

#include "engine/Component.h"
#include "platform/PlayerSettings.h"

namespace engine {
class Slider;
class Toggle;
} // namespace engine

// The settings menu's device column: volumes, text size and the ways to hold the device. Each widget is
// bound to its own setting; a change takes effect at once and is written to the settings file when the
// player lets go.
class RestZoneDeviceSettings : public engine::Component {
public:
    static constexpr float VolumeStep = 0.05f;
    static constexpr float ScaleStep = 0.05f;

    engine::Slider* music = nullptr;
    engine::Slider* effects = nullptr;
    engine::Slider* scale = nullptr;
    engine::Toggle* leftHanded = nullptr;
    engine::Toggle* floatingSticks = nullptr;
    engine::Toggle* vibration = nullptr;

    void Start() override;

private:
    void Bind(engine::Slider* slider, float platform::PlayerSettings::*member);
    void Bind(engine::Toggle* toggle, bool platform::PlayerSettings::*member);
    void Change(platform::PlayerSettings settings);
    void Show();
};
