/*
 * Remembers each voice's unscaled volume and loop flag in voices_, so a changed channel volume can
 * be multiplied in again for sounds already started.
 */
#include "frontend/ChannelVolumes.h"

namespace frontend {

void ChannelVolumes::SetVolumes(float music, float effects) {
    if (music == music_ && effects == effects_) {
        return;
    }
    music_ = music;
    effects_ = effects;
    // Scaling starts from the stored volume, so repeated changes do not build up: 0.8 at gain 0.5
    // gives 0.4, and back at gain 1 gives 0.8.
    for (const auto& [voice, sound] : voices_) {
        device_->SetVolume(voice, sound.volume * Gain(sound.loop));
    }
}

void ChannelVolumes::Play(std::uint64_t voice, const engine::AudioClip& clip, float volume, float pitch,
                          bool loop) {
    voices_[voice] = {volume, loop};
    device_->Play(voice, clip, volume * Gain(loop), pitch, loop);
}

void ChannelVolumes::Stop(std::uint64_t voice) {
    voices_.erase(voice);
    device_->Stop(voice);
}

void ChannelVolumes::SetVolume(std::uint64_t voice, float volume) {
    const auto found = voices_.find(voice);
    const bool loop = found != voices_.end() && found->second.loop;
    if (found != voices_.end()) {
        found->second.volume = volume;
    }
    device_->SetVolume(voice, volume * Gain(loop));
}

void ChannelVolumes::SetPitch(std::uint64_t voice, float pitch) {
    device_->SetPitch(voice, pitch);
}

} // namespace frontend
