/*
 * Shows or hides one panel and, while it is active, picks its gestures and caption in each late
 * update from the current input device.
 */
#include "scenes/RestZoneControlsHint.h"

#include "engine/GameObject.h"
#include "engine/Label.h"
#include "platform/InputDevice.h"
#include "scenes/HubCaptions.h"

bool RestZoneControlsHint::ShowAtStart = false;

void RestZoneControlsHint::Start() {
    if (ShowAtStart) {
        // The flag is static and outlives this component, so it is cleared to keep the next hub
        // scene from opening the hint again.
        ShowAtStart = false;
        Show();
    }
}

void RestZoneControlsHint::LateUpdate() {
    if (panel == nullptr || !panel->ActiveSelf()) {
        return;
    }
    // Follows the device as the player picks another up.
    const platform::InputDevice device = platform::InputDevices::Current();
    gestures->SetActive(device == platform::InputDevice::Touch);
    const HubCaption caption = device == platform::InputDevice::Touch ? HubCaption::HintTouch
                               : device == platform::InputDevice::Pad ? HubCaption::HintPad
                                                                      : HubCaption::HintKeys;
    text->text = HubCaptions::Text(caption);
}

void RestZoneControlsHint::Show() {
    if (panel != nullptr) {
        panel->SetActive(true);
        // Fills the panel in at once, so it does not open with the text of an earlier device.
        LateUpdate();
    }
}

void RestZoneControlsHint::Hide() {
    if (panel != nullptr) {
        panel->SetActive(false);
    }
}
