#pragma once

#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace engine {

// A clickable widget: a pointer down and up on the same interactable button clicks it.
class Button : public Component {
public:
    bool interactable = true;
    Callbacks<> onClick;

    // Runs onClick in order when interactable and active; returns whether it did.
    bool Click();
};

} // namespace engine
