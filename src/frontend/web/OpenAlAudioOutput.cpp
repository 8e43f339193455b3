/*
 * Plays clips on a fixed pool of OpenAL sources, addressed by the caller's voice numbers. Play
 * finds a free source, attaches the clip's buffer, which BufferFor makes on first use, and records
 * which voice sits on which source. Stop, SetVolume and SetPitch look the voice up there and do
 * nothing if it is unknown. Without a successful Open there is no context, and Play and Pause
 * return at once.
 */
#include "frontend/web/OpenAlAudioOutput.h"

#include "engine/AudioClip.h"
#include "platform/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <cmath>

namespace frontend {

namespace {
// The most sounds that can be heard at the same time.
constexpr int Sources = 24;
} // namespace

OpenAlAudioOutput::~OpenAlAudioOutput() {
    if (context_ == nullptr) {
        return;
    }
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source. Both need the context, which is released after them, and the device comes last.
    for (unsigned source : sources_) {
        alSourceStop(source);
    }
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (auto& [key, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

bool OpenAlAudioOutput::Open(std::string& error) {
    auto* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        error = "no sound: the browser offers no audio device";
        return false;
    }
    device_ = device;
    auto* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        error = "no sound: cannot start the browser's audio";
        return false;
    }
    // Set once the context is current; Play, Pause and the destructor take a null here as "not
    // open".
    context_ = context;
    sources_.assign(Sources, 0);
    alGenSources(Sources, sources_.data());
    voiceOnSource_.assign(Sources, 0);
    return true;
}

// Converts a clip once and reuses the buffer later. The key joins name and sample count, so 4410
// samples named "shot" are found under "shot#4410".
unsigned OpenAlAudioOutput::BufferFor(const engine::AudioClip& clip) {
    const std::string key = clip.name + '#' + std::to_string(clip.samples.size());
    if (const auto found = buffers_.find(key); found != buffers_.end()) {
        return found->second;
    }
    std::vector<std::int16_t> pcm(clip.samples.size());
    std::transform(clip.samples.begin(), clip.samples.end(), pcm.begin(), [](float sample) {
        // The clamp keeps the product within 16 bits: 0.5 gives 16384, while 1.5 is held at 1 and
        // gives 32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.sampleRate);
    buffers_.emplace(key, buffer);
    return buffer;
}

// Gives the index into sources_, or -1 for a voice not on record.
int OpenAlAudioOutput::SourceOf(std::uint64_t voice) const {
    const auto found = sourceByVoice_.find(voice);
    return found == sourceByVoice_.end() ? -1 : found->second;
}

// Takes the first source that is neither playing nor paused, or gives -1. No notice comes when a
// sound ends, so the state is asked for here.
int OpenAlAudioOutput::FreeSource() {
    for (int index = 0; index < Sources; ++index) {
        ALint state = AL_STOPPED;
        alGetSourcei(sources_[static_cast<std::size_t>(index)], AL_SOURCE_STATE, &state);
        // Paused counts as busy, or a new sound would take the place of one that is to go on
        // later. A source never used is free.
        if (state != AL_PLAYING && state != AL_PAUSED) {
            sourceByVoice_.erase(voiceOnSource_[static_cast<std::size_t>(index)]);
            return index;
        }
    }
    return -1;
}

void OpenAlAudioOutput::Play(std::uint64_t voice, const engine::AudioClip& clip, float volume, float pitch,
                             bool loop) {
    if (context_ == nullptr || clip.samples.empty() || clip.sampleRate <= 0) {
        return;
    }
    // Comes before the search, so a voice holds one source at most, and restarting it works even
    // with the whole pool busy: its own source has just become free.
    Stop(voice);
    const int index = FreeSource();
    if (index < 0) {
        // Every source busy: this sound is dropped; said once, not on every shot.
        if (!warnedBusy_) {
            platform::Log::Warning("Sound: all " + std::to_string(Sources) + " sources busy, " + clip.name +
                                   " not played");
            warnedBusy_ = true;
        }
        return;
    }
    const unsigned source = sources_[static_cast<std::size_t>(index)];
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    // Out-of-range values are pulled in and not refused: volume 1.5 plays at 1, pitch 0 at 0.1.
    alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    alSourcef(source, AL_PITCH, std::clamp(pitch, 0.1f, 4.0f));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
    voiceOnSource_[static_cast<std::size_t>(index)] = voice;
    sourceByVoice_[voice] = index;
}

// Frees the source for the next Play; an unknown voice is ignored.
void OpenAlAudioOutput::Stop(std::uint64_t voice) {
    const int index = SourceOf(voice);
    if (index >= 0) {
        alSourceStop(sources_[static_cast<std::size_t>(index)]);
        sourceByVoice_.erase(voice);
    }
}

void OpenAlAudioOutput::SetVolume(std::uint64_t voice, float volume) {
    if (const int index = SourceOf(voice); index >= 0) {
        alSourcef(sources_[static_cast<std::size_t>(index)], AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    }
}

void OpenAlAudioOutput::SetPitch(std::uint64_t voice, float pitch) {
    if (const int index = SourceOf(voice); index >= 0) {
        alSourcef(sources_[static_cast<std::size_t>(index)], AL_PITCH, std::clamp(pitch, 0.1f, 4.0f));
    }
}

// Holds the sources that are playing and notes them, so that resuming starts just those and not
// the ones that had finished. Repeating Pause(true) adds none twice, because a held source no
// longer reports AL_PLAYING.
void OpenAlAudioOutput::Pause(bool paused) {
    if (context_ == nullptr) {
        return;
    }
    if (!paused) {
        for (unsigned source : paused_) {
            alSourcePlay(source);
        }
        paused_.clear();
        return;
    }
    for (unsigned source : sources_) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            alSourcePause(source);
            paused_.push_back(source);
        }
    }
}

} // namespace frontend
