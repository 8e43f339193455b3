/*
 * Checks sound at three depths: converting a clip to device samples, counting the mixer's voices
 * and chunks while a source plays, and reading back what the device was given. A generated sine
 * tone is the input throughout, so no sound file is needed. The last test uses SDL's disk driver,
 * which has to be chosen before the loop opens and closed before its file is read.
 */
#include "FrontendFixture.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "frontend/sdl/SdlAudioOutput.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

// A mono sine at half of full scale. It advances 0.1 radian per sample, which at 22050 samples a
// second is about 351 Hz.
std::shared_ptr<engine::AudioClip> Tone(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "tone";
    clip->sampleRate = 22050;
    for (int i = 0; i < static_cast<int>(seconds * 22050.0f); ++i) {
        clip->samples.push_back(0.5f * std::sin(static_cast<float>(i) * 0.1f));
    }
    return clip;
}

// The expected count is seconds / pitch * device rate * channels: one second at pitch 2 on a 44100
// Hz stereo device gives 22050 * 2 = 44100 values.
TEST(SdlAudioOutputConvert, PitchChangesLengthAndTheDeviceFormatIsMet) {
    const auto clip = Tone(1.0f);
    const struct {
        float pitch;
        int rate;
        int channels;
        std::size_t values;
    } cases[] = {
        {1.0f, 44100, 2, 44100 * 2}, // upsampled to the device, one value per channel
        {2.0f, 44100, 2, 22050 * 2}, // an octave up is half as long
        {0.5f, 22050, 1, 44100},
    };
    for (const auto& item : cases) {
        const auto pcm = frontend::SdlAudioOutput::Convert(*clip, item.pitch, item.rate, item.channels);
        // A few values of slack allow for rounding at the ends when resampling.
        EXPECT_NEAR(static_cast<double>(pcm.size()), static_cast<double>(item.values), 4.0) << item.pitch;
    }
    engine::AudioClip loud;
    // Samples beyond full scale have to stop at the 16-bit limit; wrapping round would turn a loud
    // peak into a value of the wrong sign.
    loud.samples = {2.0f, -3.0f};
    const auto clipped = frontend::SdlAudioOutput::Convert(loud, 1.0f, 44100, 1);
    EXPECT_EQ(clipped.front(), 32767);
    EXPECT_TRUE(frontend::SdlAudioOutput::Convert(engine::AudioClip{}, 1.0f, 44100, 2).empty());
}

using AudioTest = FrontendFixture;

TEST_F(AudioTest, ASourcePlaysLoopsAndStopsThroughTheMixer) {
    auto* output = dynamic_cast<frontend::SdlAudioOutput*>(loop->Audio());
    ASSERT_NE(output, nullptr) << "the dummy audio driver opens a device";
    engine::GameObject& speaker = Scene().CreateObject("Speaker");
    auto& source = speaker.AddComponent<engine::AudioSource>();
    source.clip = Tone(0.2f);
    // Looping keeps the 0.2-second tone from running out between Play and the voice count.
    source.loop = true;
    source.Play();
    EXPECT_EQ(output->PlayingVoices(), 1u);
    source.pitch = 1.5f;
    source.Play();
    EXPECT_EQ(output->PlayingVoices(), 1u) << "playing again restarts the same voice";
    EXPECT_EQ(output->ChunkCount(), 2u) << "one resampled chunk per pitch";
    source.Stop();
    EXPECT_EQ(output->PlayingVoices(), 0u);
}

class DiskAudioTest : public FrontendFixture {
protected:
    // Left empty so that the test can choose the driver and set its environment before it calls
    // Open itself.
    void SetUp() override {}
};

TEST_F(DiskAudioTest, WhatASourcePlaysReachesTheDevice) {
    // The disk driver writes what the device plays to a file.
    const auto file =
        std::filesystem::temp_directory_path() / ("spellcrypt-audio-" + std::to_string(::getpid()));
    // SDL reads these variables when it opens the device, so they must be set before Open. The
    // short delay lets the driver write faster than real time.
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    audioDriver = "disk";
    std::string error;
    ASSERT_TRUE(Open({}, error)) << error;
    ASSERT_NE(loop->Audio(), nullptr);
    auto& source = Scene().CreateObject("Speaker").AddComponent<engine::AudioSource>();
    source.clip = Tone(0.5f);
    source.volume = 1.0f;
    source.Play();
    SDL_Delay(300);
    // The scene goes while the loop still exists, and the loop goes before the file is read, so
    // that the device is closed and its output complete.
    engine::SceneManager::Reset();
    loop.reset();
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses round the first iterator stop this line from being parsed as a
    // function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    ASSERT_GT(bytes.size(), 4096u);
    std::size_t loud = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Joins two bytes, low byte first, into one signed sample. Going through unsigned char
        // stops a low byte above 127 from spreading its sign over the high one: E8 03 gives 1000,
        // 18 FC gives -1000.
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
        // The tone peaks near 16383, so most of each wave passes this threshold while silence does
        // not.
        loud += std::abs(sample) > 1000 ? 1 : 0;
    }
    // At least a tenth of a second of the tone, in stereo at 44.1 kHz.
    EXPECT_GT(loud, 2u * 4410u);
}

} // namespace
