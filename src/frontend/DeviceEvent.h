#pragma once

#include "frontend/PlayerAction.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace frontend {

// What a key does in the game, whichever backend reported it (Confirm: presses the control keys rest on).
enum class KeyRole { None, MoveLeft, MoveRight, MoveUp, MoveDown, Action, Confirm };

// One input or life-cycle event of a backend, in the game's terms: the backend translates its own
// device events into these, so the input mapping and the game loop are one code for every platform.
struct DeviceEvent {
    enum class Type {
        Quit,       // the window was closed or the system ends the program: save and leave
        Background, // the app went to the background (app switch, screen off, hidden page)
        Foreground,
        FocusLost,
        FocusGained,
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        PadButton,
    };
    Type type = Type::Quit;
    // Pointers: the mouse or one touch id per finger. Keys: the physical key, so each held key counts once.
    std::int64_t id = 0;
    bool mouse = false;
    // Pointers: in drawable pixels, origin top left.
    glm::vec2 point{0.0f};
    KeyRole role = KeyRole::None;
    bool repeat = false;
    // Keys with the Action role and pad buttons.
    PlayerAction action = PlayerAction::Cast;
};

// The strongest gamepad's sticks, raw (dead zone not applied), up is +1.
struct PadSticks {
    glm::vec2 left{0.0f};
    glm::vec2 right{0.0f};
    std::size_t count = 0;
};

} // namespace frontend
