/*
 * Overrides play, stop, volume and pitch with empty bodies, so code can drive an AudioOutput with
 * no sound device present.
 */
#pragma once

#include "engine/AudioOutput.h"

namespace engine {

// The default output: plays nothing.
class SilentAudioOutput : public AudioOutput {
public:
    void Play(std::uint64_t, const AudioClip&, float, float, bool) override {}
    void Stop(std::uint64_t) override {}
    void SetVolume(std::uint64_t, float) override {}
    void SetPitch(std::uint64_t, float) override {}
};

} // namespace engine
