#pragma once

#include "engine/AudioOutput.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace frontend {

// Plays the engine's audio sources through OpenAL (the browser's Web Audio beneath): one buffer per clip,
// a fixed pool of sources, pitch and volume set on the source.
class OpenAlAudioOutput : public engine::AudioOutput {
public:
    OpenAlAudioOutput() = default;
    ~OpenAlAudioOutput() override;
    OpenAlAudioOutput(const OpenAlAudioOutput&) = delete;
    OpenAlAudioOutput& operator=(const OpenAlAudioOutput&) = delete;

    // False with the reason when no device opens (the game then stays silent).
    bool Open(std::string& error);

    void Play(std::uint64_t voice, const engine::AudioClip& clip, float volume, float pitch,
              bool loop) override;
    void Stop(std::uint64_t voice) override;
    void SetVolume(std::uint64_t voice, float volume) override;
    void SetPitch(std::uint64_t voice, float pitch) override;

    // Holds every sounding source (the game paused) and lets them go on.
    void Pause(bool paused);

private:
    unsigned BufferFor(const engine::AudioClip& clip);
    int SourceOf(std::uint64_t voice) const;
    int FreeSource();

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::vector<unsigned> sources_;
    std::vector<std::uint64_t> voiceOnSource_;
    std::unordered_map<std::uint64_t, int> sourceByVoice_;
    std::map<std::string, unsigned> buffers_;
    std::vector<unsigned> paused_;
    bool warnedBusy_ = false;
};

} // namespace frontend
