/*
 * Starts and stops one voice on the current audio output and works out from scene time whether it
 * still sounds. The output is never asked about progress, so the answer is the same with a silent
 * output.
 */
#include "engine/AudioSource.h"

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/AudioOutput.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/Log.h"

#include <atomic>

namespace engine {

namespace {

// Counts up from 1 for the whole process; the atomic counter keeps ids distinct even when sources
// are created on several threads.
std::uint64_t NextVoice() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

} // namespace

AudioSource::AudioSource() : voice_(NextVoice()) {}

void AudioSource::Play() {
    if (clip == nullptr) {
        platform::Log::Warning("AudioSource on '" + gameObject().name + "': Play without a clip");
        return;
    }
    // The old sound is stopped first because the restart uses the same voice id.
    if (playing_) {
        Audio::Output().Stop(voice_);
    }
    playing_ = true;
    startedAt_ = scene().Elapsed();
    Audio::Output().Play(voice_, *clip, volume, pitch, loop);
}

void AudioSource::Stop() {
    if (!playing_) {
        return;
    }
    playing_ = false;
    Audio::Output().Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || clip == nullptr) {
        return false;
    }
    if (loop) {
        return true;
    }
    // A 2 second clip at pitch 2 lasts 1 second. A pitch of zero or less gives length 0, which
    // avoids the division and counts as not playing.
    const double length = pitch > 0.0f ? static_cast<double>(clip->Length() / pitch) : 0.0;
    return scene().Elapsed() - startedAt_ < length;
}

void AudioSource::ApplySettings() {
    if (playing_) {
        Audio::Output().SetVolume(voice_, volume);
        Audio::Output().SetPitch(voice_, pitch);
    }
}

// Silences the voice on removal; otherwise a looping sound could outlast its source.
void AudioSource::OnDestroy() {
    Stop();
}

} // namespace engine
