#pragma once

#include "engine/AudioOutput.h"

#include <map>
#include <memory>

namespace frontend {

// Between the engine's sources and the device: looping sounds (the themes) play at the music volume,
// the others at the effects volume, and a change of either reaches the sounds already playing.
class ChannelVolumes : public engine::AudioOutput {
public:
    explicit ChannelVolumes(std::shared_ptr<engine::AudioOutput> device) : device_(std::move(device)) {}

    void SetVolumes(float music, float effects);

    void Play(std::uint64_t voice, const engine::AudioClip& clip, float volume, float pitch,
              bool loop) override;
    void Stop(std::uint64_t voice) override;
    void SetVolume(std::uint64_t voice, float volume) override;
    void SetPitch(std::uint64_t voice, float pitch) override;

private:
    struct Voice {
        float volume;
        bool loop;
    };
    float Gain(bool loop) const { return loop ? music_ : effects_; }

    std::shared_ptr<engine::AudioOutput> device_;
    std::map<std::uint64_t, Voice> voices_;
    float music_ = 1.0f;
    float effects_ = 1.0f;
};

} // namespace frontend
