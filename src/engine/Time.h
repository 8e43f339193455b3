#pragma once

#include <cstdint>

namespace engine {

// The frame clock of the current scene (zero when no scene is loaded).
class Time {
public:
    // Duration of the frame being run, in seconds, as handed to SceneManager::Tick.
    static float DeltaTime();
    // Seconds since the current scene was loaded, including the frame being run.
    static float Elapsed();
    // Frames run since the current scene was loaded, including the frame being run.
    static std::uint64_t FrameCount();
};

} // namespace engine
