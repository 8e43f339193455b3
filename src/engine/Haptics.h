#pragma once

#include <functional>

namespace engine {

// Short buzzes for hits and presses. The front end sets the device's output; without one (headless,
// tests) a buzz only counts. The player's vibration setting switches them off.
class Haptics {
public:
    using Output = std::function<void(float seconds, float strength)>;

    static void SetOutput(Output output);
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // `strength` from 0 to 1; ignored while disabled.
    static void Vibrate(float seconds, float strength = 1.0f);
    // Buzzes asked for while enabled, since the start (tests read it).
    static long Count();
};

} // namespace engine
