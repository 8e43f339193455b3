/*
 * Plays clips as SDL_mixer chunks and maps the engine's voice ids to mixer channels. Play gets a
 * resampled chunk from ChunkFor, which caches one for each clip and pitch step, starts it on a
 * free channel and records the pair in both channelByVoice_ and voiceOnChannel_. Finished channels
 * are reused without the old voice's entry being removed, so lookups go through ChannelOf, which
 * accepts a channel only when both tables agree. Open must succeed first; until then Play does
 * nothing.
 */
#include "frontend/sdl/SdlAudioOutput.h"

#include "engine/AudioClip.h"
#include "platform/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace frontend {

namespace {
constexpr int Channels = 32;

int MixerVolume(float volume) {
    // A volume of 0.5 gives half of MIX_MAX_VOLUME; values outside 0 to 1 are clamped first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) {
        return;
    }
    // Channels are halted before their chunks are freed, and chunks are freed before the mixer
    // closes. The samples they point to go last, with chunks_ after this body.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) {
        Mix_FreeChunk(chunk->chunk);
    }
    Mix_CloseAudio();
}

bool SdlAudioOutput::Open(std::string& error) {
    // No changes allowed: SDL converts for the device, so chunks are always 16-bit stereo at this rate.
    if (Mix_OpenAudioDevice(rate_, AUDIO_S16SYS, channels_, 1024, nullptr, 0) != 0) {
        error = std::string("no sound: ") + Mix_GetError();
        return false;
    }
    Mix_AllocateChannels(Channels);
    // Channel numbers index this table directly, so it needs one entry for each allocated channel;
    // 0 marks a channel without a voice.
    voiceOnChannel_.assign(Channels, 0);
    open_ = true;
    return true;
}

std::vector<std::int16_t> SdlAudioOutput::Convert(const engine::AudioClip& clip, float pitch, int rate,
                                                  int channels) {
    std::vector<std::int16_t> pcm;
    if (clip.samples.empty() || clip.sampleRate <= 0 || rate <= 0 || channels <= 0) {
        return pcm;
    }
    // Reading the source faster raises the pitch and shortens the sound, as a tape would.
    const double step =
        static_cast<double>(clip.sampleRate) * static_cast<double>(std::max(pitch, 0.05f)) / rate;
    // A 22050 Hz clip at pitch 2 and rate 44100 has a step of 1, so 1000 samples give 1000 frames;
    // at pitch 1 the step is 0.5 and they give 2000. The floor of 0.05 on pitch keeps the step
    // above zero.
    const auto frames = static_cast<std::size_t>(static_cast<double>(clip.samples.size()) / step);
    pcm.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double at = static_cast<double>(frame) * step;
        const auto index = static_cast<std::size_t>(at);
        // Interpolates linearly: position 2.25 takes three quarters of sample 2 and one quarter of
        // sample 3. The last sample has no successor and is used twice.
        const float next = index + 1 < clip.samples.size() ? clip.samples[index + 1] : clip.samples[index];
        const float value = clip.samples[index] + (next - clip.samples[index]) *
                                                      static_cast<float>(at - static_cast<double>(index));
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
        // The source is read as one channel, and its value is repeated for each output channel.
        pcm.insert(pcm.end(), static_cast<std::size_t>(channels), sample);
    }
    return pcm;
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const engine::AudioClip& clip, float pitch) {
    // Pitch is rounded to hundredths for both the key and the resampling, so 1.004 and 1.0 share
    // one chunk.
    const long step = std::lround(pitch * 100.0f);
    const std::string key =
        clip.name + '#' + std::to_string(clip.samples.size()) + '@' + std::to_string(step);
    auto found = chunks_.find(key);
    if (found != chunks_.end()) {
        return found->second->chunk;
    }
    auto chunk = std::make_unique<Chunk>();
    chunk->pcm = Convert(clip, static_cast<float>(step) / 100.0f, rate_, channels_);
    if (chunk->pcm.empty()) {
        return nullptr;
    }
    // The mixer chunk points into pcm instead of copying it, so pcm must not be resized or freed
    // while the chunk is in use.
    chunk->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk->pcm.data()),
                                     static_cast<Uint32>(chunk->pcm.size() * sizeof(std::int16_t)));
    Mix_Chunk* result = chunk->chunk;
    // Only a loaded chunk is cached; after a failure the next Play tries again.
    if (result != nullptr) {
        chunks_.emplace(key, std::move(chunk));
    }
    return result;
}

int SdlAudioOutput::ChannelOf(std::uint64_t voice) const {
    const auto found = channelByVoice_.find(voice);
    if (found == channelByVoice_.end()) {
        return -1;
    }
    // A channel that finished may have been given to another voice since.
    const int channel = found->second;
    // If voice 5 ended on channel 3 and voice 9 took it over, the table holds 9 there and voice 5
    // gets -1.
    return voiceOnChannel_[static_cast<std::size_t>(channel)] == voice ? channel : -1;
}

void SdlAudioOutput::Play(std::uint64_t voice, const engine::AudioClip& clip, float volume, float pitch,
                          bool loop) {
    if (!open_) {
        return;
    }
    // A voice holds one channel, so its old sound ends first, even if no chunk or channel is then
    // found for the new one.
    Stop(voice);
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (chunk == nullptr) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: this sound is dropped; said once, not on every shot.
        if (!warnedBusy_) {
            platform::Log::Warning("Sound: all " + std::to_string(Channels) + " channels busy, " + clip.name +
                                   " not played");
            warnedBusy_ = true;
        }
        return;
    }
    // A mixer channel keeps its volume from sound to sound, so it is set at each start or the
    // previous voice's level would remain.
    Mix_Volume(channel, MixerVolume(volume));
    channelByVoice_[voice] = channel;
    voiceOnChannel_[static_cast<std::size_t>(channel)] = voice;
}

void SdlAudioOutput::Stop(std::uint64_t voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        voiceOnChannel_[static_cast<std::size_t>(channel)] = 0;
    }
    // Erased even when the channel has passed to another voice, whose sound is left alone.
    channelByVoice_.erase(voice);
}

void SdlAudioOutput::SetVolume(std::uint64_t voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void SdlAudioOutput::SetPitch(std::uint64_t /*voice*/, float /*pitch*/) {
    // A new pitch is a new resampled chunk: it is heard from the source's next Play.
}

std::size_t SdlAudioOutput::PlayingVoices() const {
    std::size_t playing = 0;
    for (const auto& [voice, channel] : channelByVoice_) {
        // Entries stay after a sound ends by itself, so the voice must still own its channel and
        // the channel must still be playing.
        if (ChannelOf(voice) >= 0 && Mix_Playing(channel) != 0) {
            ++playing;
        }
    }
    return playing;
}

} // namespace frontend
