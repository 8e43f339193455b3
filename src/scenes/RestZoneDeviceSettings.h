#pragma once

#include "engine/Component.h"
#include "platform/PlayerSettings.h"

namespace engine {
class Label;
class Slider;
class Toggle;
} // namespace engine

// The settings menu's device column: volumes, text size and the ways to hold the device. Each change is
// written to the settings file at once and takes effect at once.
class RestZoneDeviceSettings : public engine::Component {
public:
    static constexpr float VolumeStep = 0.1f;
    static constexpr float ScaleStep = 0.15f;

    engine::Slider* music = nullptr;
    engine::Slider* effects = nullptr;
    engine::Label* scale = nullptr;
    engine::Toggle* leftHanded = nullptr;
    engine::Toggle* floatingSticks = nullptr;
    engine::Toggle* vibration = nullptr;

    void Start() override;
    void StepMusic(int steps);
    void StepEffects(int steps);
    void StepScale(int steps);

private:
    void Change(platform::PlayerSettings settings);
    void Show();
};
