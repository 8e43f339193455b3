#pragma once

#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace engine {

// An on/off widget; a click on an interactable toggle flips it.
class Toggle : public Component {
public:
    bool interactable = true;
    Callbacks<bool> onValueChanged;
    // Keys and the pad's stick rest on this one (drawn with a ring); Enter or the pad's A flips it.
    bool focused = false;

    bool IsOn() const { return isOn_; }
    // Notifies the listeners when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    // The pointer's click: flips when interactable and active; returns whether it did.
    bool Click();

private:
    bool isOn_ = false;
};

} // namespace engine
