/*
 * Turns each audio call into an entry of one list, in call order, and plays nothing itself.
 */
#include "engine/RecordingAudioOutput.h"

#include "engine/AudioClip.h"

namespace engine {

void RecordingAudioOutput::Play(std::uint64_t voice, const AudioClip& clip, float volume, float pitch,
                                bool loop) {
    // Stores the clip's name rather than a reference, so the entry does not depend on the clip's
    // lifetime.
    calls_.push_back({Call::Kind::Play, voice, clip.name, volume, pitch, loop});
}

void RecordingAudioOutput::Stop(std::uint64_t voice) {
    // Values the call does not carry are stored as empty, zero or false, so read `kind` first.
    calls_.push_back({Call::Kind::Stop, voice, "", 0, 0, false});
}

void RecordingAudioOutput::SetVolume(std::uint64_t voice, float volume) {
    calls_.push_back({Call::Kind::SetVolume, voice, "", volume, 0, false});
}

void RecordingAudioOutput::SetPitch(std::uint64_t voice, float pitch) {
    calls_.push_back({Call::Kind::SetPitch, voice, "", 0, pitch, false});
}

std::vector<std::string> RecordingAudioOutput::PlayedClips() const {
    std::vector<std::string> clips;
    for (const auto& call : calls_) {
        if (call.kind == Call::Kind::Play) {
            clips.push_back(call.clip);
        }
    }
    return clips;
}

} // namespace engine
