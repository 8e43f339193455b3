#pragma once

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/ControlAction.h"

namespace engine {

// A clickable widget: a pointer down and up on the same interactable button clicks it.
class Button : public Component {
public:
    bool interactable = true;
    Callbacks<> onClick;
    // The key or pad button that presses it (None: only a pointer does).
    ControlAction action = ControlAction::None;
    // When set, the action applies only while this object shows (a toggle that also closes what it opened).
    const GameObject* actionWhileShown = nullptr;
    // Keys and the pad's stick rest on this one (drawn with a ring); Enter or the pad's A presses it.
    bool focused = false;

    // Runs onClick in order when interactable and active; returns whether it did.
    bool Click();
};

} // namespace engine
