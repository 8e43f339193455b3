#pragma once

namespace platform {

// What the player plays with: the last kind of device that gave input (hints are shown for it).
enum class InputDevice { Touch, Keys, Pad };

class InputDevices {
public:
    static InputDevice Current();
    static void Use(InputDevice device);
};

} // namespace platform
