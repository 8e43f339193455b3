/*
 * Ties three sliders and three toggles to fields of the current PlayerSettings through member
 * pointers. Start shows the stored values, then attaches the listeners. A slider's moves go
 * through Settings::Adjust, while its release and a toggle's switch go through Change, which saves
 * and then shows the held settings again.
 */
#include "scenes/RestZoneDeviceSettings.h"

#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "model/PlayerNotices.h"
#include "platform/Settings.h"

#include <utility>

using Assets::Scriptts::Models::PlayerNotice;
using Assets::Scriptts::Models::PlayerNotices;
using platform::PlayerSettings;

void RestZoneDeviceSettings::Start() {
    Show();
    // Attached only now, so showing the stored state is not taken for a change.
    Bind(music, &PlayerSettings::musicVolume);
    Bind(effects, &PlayerSettings::effectsVolume);
    Bind(scale, &PlayerSettings::interfaceScale);
    Bind(leftHanded, &PlayerSettings::leftHanded);
    Bind(floatingSticks, &PlayerSettings::floatingSticks);
    Bind(vibration, &PlayerSettings::vibration);
}

void RestZoneDeviceSettings::Bind(engine::Slider* slider, float PlayerSettings::*member) {
    // A widget that was not set is skipped here and in Show, so a menu may leave some out.
    if (slider == nullptr) {
        return;
    }
    // Heard and seen while the finger moves; the file is written once, when it lets go.
    slider->onValueChanged.AddListener([member](float value) {
        // Copied afresh on each event, so writing one field keeps what the other widgets have
        // changed since.
        PlayerSettings settings = platform::Settings::Current();
        settings.*member = value;
        platform::Settings::Adjust(settings);
    });
    slider->onValueSet.AddListener([this, member](float value) {
        PlayerSettings settings = platform::Settings::Current();
        settings.*member = value;
        Change(settings);
    });
}

void RestZoneDeviceSettings::Bind(engine::Toggle* toggle, bool PlayerSettings::*member) {
    if (toggle == nullptr) {
        return;
    }
    toggle->onValueChanged.AddListener([this, member](bool on) {
        PlayerSettings settings = platform::Settings::Current();
        settings.*member = on;
        Change(settings);
    });
}

void RestZoneDeviceSettings::Change(PlayerSettings settings) {
    // Only a folder that cannot be written fails here; the player was told of that at the start.
    if (!platform::Settings::Change(settings) && !platform::Settings::Path().empty()) {
        PlayerNotices::Post(PlayerNotice::SaveFailed);
    }
    // Runs after a failed save too, so the widgets show the settings actually held.
    Show();
}

void RestZoneDeviceSettings::Show() {
    const PlayerSettings& settings = platform::Settings::Current();
    // Only the first entry names std::pair: the loop deduces the element type from it, and the
    // bare braces convert to that type.
    for (const auto& [slider, value] : {std::pair{music, settings.musicVolume},
                                        {effects, settings.effectsVolume},
                                        {scale, settings.interfaceScale}}) {
        if (slider != nullptr) {
            slider->value = value;
        }
    }
    for (const auto& [toggle, on] : {std::pair{leftHanded, settings.leftHanded},
                                     {floatingSticks, settings.floatingSticks},
                                     {vibration, settings.vibration}}) {
        if (toggle != nullptr) {
            // Show also runs from Change with the listeners attached; a notifying write here could
            // lead back into Change.
            toggle->SetIsOnWithoutNotify(on);
        }
    }
}
