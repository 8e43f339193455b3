#include "scenes/RestZoneDeviceSettings.h"

#include "engine/Label.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "model/PlayerNotices.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cmath>
#include <string>

using Assets::Scriptts::Models::PlayerNotice;
using Assets::Scriptts::Models::PlayerNotices;
using platform::PlayerSettings;

namespace {

float Stepped(float value, int steps, float step, float min, float max) {
    // Kept on the step's grid, so repeated presses do not drift.
    const float on = std::round((value + static_cast<float>(steps) * step - min) / step) * step + min;
    return std::clamp(on, min, max);
}

} // namespace

void RestZoneDeviceSettings::Start() {
    Show();
    // Attached only now, so showing the stored state is not taken for a change.
    const auto bind = [this](engine::Toggle* toggle, bool PlayerSettings::*member) {
        if (toggle != nullptr) {
            toggle->onValueChanged.AddListener([this, member](bool on) {
                PlayerSettings settings = platform::Settings::Current();
                settings.*member = on;
                Change(settings);
            });
        }
    };
    bind(leftHanded, &PlayerSettings::leftHanded);
    bind(floatingSticks, &PlayerSettings::floatingSticks);
    bind(vibration, &PlayerSettings::vibration);
}

void RestZoneDeviceSettings::StepMusic(int steps) {
    PlayerSettings settings = platform::Settings::Current();
    settings.musicVolume = Stepped(settings.musicVolume, steps, VolumeStep, PlayerSettings::MinVolume,
                                   PlayerSettings::MaxVolume);
    Change(settings);
}

void RestZoneDeviceSettings::StepEffects(int steps) {
    PlayerSettings settings = platform::Settings::Current();
    settings.effectsVolume = Stepped(settings.effectsVolume, steps, VolumeStep, PlayerSettings::MinVolume,
                                     PlayerSettings::MaxVolume);
    Change(settings);
}

void RestZoneDeviceSettings::StepScale(int steps) {
    PlayerSettings settings = platform::Settings::Current();
    settings.interfaceScale = Stepped(settings.interfaceScale, steps, ScaleStep,
                                      PlayerSettings::MinInterfaceScale, PlayerSettings::MaxInterfaceScale);
    Change(settings);
}

void RestZoneDeviceSettings::Change(PlayerSettings settings) {
    // Only a folder that cannot be written fails here; the player was told of that at the start.
    if (!platform::Settings::Change(settings) && !platform::Settings::Path().empty()) {
        PlayerNotices::Post(PlayerNotice::SaveFailed);
    }
    Show();
}

void RestZoneDeviceSettings::Show() {
    const PlayerSettings& settings = platform::Settings::Current();
    if (music != nullptr) {
        music->value = settings.musicVolume;
    }
    if (effects != nullptr) {
        effects->value = settings.effectsVolume;
    }
    if (scale != nullptr) {
        scale->text = std::to_string(static_cast<int>(std::lround(settings.interfaceScale * 100.0f))) + " %";
    }
    for (const auto& [toggle, on] : {std::pair{leftHanded, settings.leftHanded},
                                     {floatingSticks, settings.floatingSticks},
                                     {vibration, settings.vibration}}) {
        if (toggle != nullptr) {
            toggle->SetIsOnWithoutNotify(on);
        }
    }
}
