/*
 * Checks what an AudioSource sends to the audio output and how long it counts as playing. The
 * fixture puts a recorder in place of the output, then loads a scene whose one source holds a
 * half-second clip. A test drives that source, ticks the scene and reads back the recorded calls;
 * time comes from the ticks, so nothing waits for real sound.
 */
#include "EngineFixture.h"

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/RecordingAudioOutput.h"
#include "platform/Log.h"

using namespace engine;
using Kind = RecordingAudioOutput::Call::Kind;

namespace {

class AudioTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        recorder = std::make_shared<RecordingAudioOutput>();
        // Has to follow the base SetUp, whose reset takes a recording output away again.
        Audio::SetOutput(recorder);
        auto clip = std::make_shared<AudioClip>();
        clip->name = "BtnClick";
        clip->samples = AudioClip::FromInt16(std::vector<std::int16_t>(22050, 1000)); // 0.5 s
        clip->sampleRate = 44100;
        Load("Sound", [&](Scene& s) {
            source = &s.CreateObject("manager").AddComponent<AudioSource>();
            source->clip = clip;
            source->volume = 0.4f;
            source->pitch = 2.0f;
        });
    }
    void TearDown() override {
        Audio::SetOutput(nullptr);
        EngineFixture::TearDown();
    }

    std::shared_ptr<RecordingAudioOutput> recorder;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, PlayRestartsAndPlaysForTheClipLengthOverPitch) {
    source->Play();
    Tick(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    // 0.2 s of the 0.25 are gone, so this restarts the clip; without the restart the next tick
    // would reach 0.4 s and find it ended.
    source->Play();
    Tick(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    Tick(0.1f); // 0.5 s at pitch 2 lasts 0.25 s
    EXPECT_FALSE(source->IsPlaying());
    // Play, Stop, Play: the restart stops the old voice, while a clip that runs out sends no Stop.
    ASSERT_EQ(recorder->Calls().size(), 3u);
    EXPECT_EQ(recorder->Calls()[0].kind, Kind::Play);
    EXPECT_EQ(recorder->Calls()[0].clip, "BtnClick");
    EXPECT_FLOAT_EQ(recorder->Calls()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(recorder->Calls()[0].pitch, 2.0f);
    EXPECT_EQ(recorder->Calls()[1].kind, Kind::Stop);
    EXPECT_EQ(recorder->PlayedClips(), (std::vector<std::string>{"BtnClick", "BtnClick"}));
    EXPECT_NEAR(source->clip->samples[0], 1000.0f / 32768.0f, 1e-6f);
}

TEST_F(AudioTest, LoopPlaysUntilStoppedAndSceneEndStopsIt) {
    source->loop = true;
    source->Play();
    Tick(10.0f);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    SceneManager::Reset();
    // Play, Stop, Play, Stop: the second Stop in a row sends nothing, and the scene's end sends
    // the last one.
    ASSERT_EQ(recorder->Calls().size(), 4u);
    EXPECT_EQ(recorder->Calls()[3].kind, Kind::Stop);
    EXPECT_EQ(recorder->Calls()[3].voice, recorder->Calls()[0].voice);
}

TEST_F(AudioTest, PlayWithoutAClipWarnsAndSendsNothing) {
    source->clip = nullptr;
    platform::LogCapture capture;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(recorder->Calls().empty());
    EXPECT_EQ(capture.Messages().size(), 1u);
}

} // namespace
