#pragma once

#include <cstdint>

namespace engine {

struct AudioClip;

// Where audio sources send what they play; the front end plays it, tests record it. Sources are told
// apart by a voice id that is unique in the process.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(std::uint64_t voice, const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(std::uint64_t voice) = 0;
    virtual void SetVolume(std::uint64_t voice, float volume) = 0;
    virtual void SetPitch(std::uint64_t voice, float pitch) = 0;
};

} // namespace engine
