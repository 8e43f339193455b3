/*
 * Sets or flips the on/off state, storing the new value before listeners hear of it; setting the
 * current value notifies nobody.
 */
#include "engine/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    onValueChanged.Invoke(isOn_);
}

bool Toggle::Click() {
    if (!interactable || !IsActiveAndEnabled()) {
        return false;
    }
    SetIsOn(!isOn_);
    return true;
}

} // namespace engine
