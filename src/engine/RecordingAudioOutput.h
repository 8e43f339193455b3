/*
 * An audio output that stores its calls as entries, which a caller can inspect in full or as clip
 * names and then drop.
 */
#pragma once

#include "engine/AudioOutput.h"

#include <string>
#include <vector>

namespace engine {

// Records every call, for tests.
class RecordingAudioOutput : public AudioOutput {
public:
    struct Call {
        enum class Kind { Play, Stop, SetVolume, SetPitch };
        Kind kind;
        std::uint64_t voice;
        std::string clip; // Play only
        // Carries a value for Play and SetVolume; 0 for the other kinds.
        float volume = 0.0f;
        float pitch = 0.0f;
        bool loop = false;
    };

    void Play(std::uint64_t voice, const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(std::uint64_t voice) override;
    void SetVolume(std::uint64_t voice, float volume) override;
    void SetPitch(std::uint64_t voice, float pitch) override;

    // Refers to the live list, so it grows with later calls and Clear empties it.
    const std::vector<Call>& Calls() const { return calls_; }
    // Names of the clips played, in order.
    std::vector<std::string> PlayedClips() const;
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

} // namespace engine
