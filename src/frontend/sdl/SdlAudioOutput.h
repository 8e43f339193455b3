#pragma once

#include "engine/AudioOutput.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace frontend {

// Plays the engine's audio sources through SDL2_mixer. A clip becomes a Mix_Chunk in the device's
// format the first time it is played at a pitch (the pitch is applied by resampling); each voice holds
// one mixer channel while it plays.
class SdlAudioOutput : public engine::AudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Needs SDL_INIT_AUDIO; false with the reason when no device opens (the game then stays silent).
    bool Open(std::string& error);
    bool IsOpen() const { return open_; }

    void Play(std::uint64_t voice, const engine::AudioClip& clip, float volume, float pitch,
              bool loop) override;
    void Stop(std::uint64_t voice) override;
    void SetVolume(std::uint64_t voice, float volume) override;
    void SetPitch(std::uint64_t voice, float pitch) override;

    // Voices whose channel is still sounding.
    std::size_t PlayingVoices() const;
    std::size_t ChunkCount() const { return chunks_.size(); }

    // The clip resampled for `pitch` into interleaved signed 16-bit frames at `rate` with `channels`.
    static std::vector<std::int16_t> Convert(const engine::AudioClip& clip, float pitch, int rate,
                                             int channels);

private:
    struct Chunk {
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const engine::AudioClip& clip, float pitch);
    int ChannelOf(std::uint64_t voice) const;

    bool open_ = false;
    bool warnedBusy_ = false;
    int rate_ = 44100;
    int channels_ = 2;
    std::map<std::string, std::unique_ptr<Chunk>> chunks_;
    std::unordered_map<std::uint64_t, int> channelByVoice_;
    std::vector<std::uint64_t> voiceOnChannel_;
};

} // namespace frontend
