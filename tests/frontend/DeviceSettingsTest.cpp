/*
 * Checks that a changed device setting shows in the running front end from the next frame on, and
 * that the two volumes reach the audio output separately. The fixture tests measure widget rects
 * or count lit pixel rows, change the process-wide settings through Set, run a frame and measure
 * again. As those settings outlive a test, they are reset before and after each one. The volume
 * test opens no window and reads the calls that a recording output has received.
 */
#include "FrontendFixture.h"

#include "engine/AudioClip.h"
#include "engine/Canvas.h"
#include "engine/Joystick.h"
#include "engine/Label.h"
#include "engine/RecordingAudioOutput.h"
#include "frontend/ChannelVolumes.h"
#include "platform/Settings.h"

#include <memory>

namespace {

using platform::PlayerSettings;

// The device settings as the player feels them: where the controls sit and what a thumb brings up.
class DeviceSettingsTest : public FrontendFixture {
protected:
    void SetUp() override {
        // The reset comes before the base class opens the game, so the loop starts with default
        // settings whatever ran earlier in the process. One frame then runs before a test measures
        // or touches anything.
        platform::Settings::Reset();
        FrontendFixture::SetUp();
        Frames(1);
    }
    void TearDown() override {
        platform::Settings::Reset();
        FrontendFixture::TearDown();
    }
    // Changes a copy of the current settings and hands the whole copy back, so fields the lambda
    // leaves alone keep their values and calls in a row add up.
    static void Set(const std::function<void(PlayerSettings&)>& change) {
        PlayerSettings settings = platform::Settings::Current();
        change(settings);
        platform::Settings::Change(settings);
    }
};

TEST_F(DeviceSettingsTest, LeftHandedSwapsTheSticksAndTheActionButtonsAndNothingElse) {
    // Swapping sides mirrors a centre from x to width - x: in a window 1280 wide, a stick at 200
    // belongs at 1080. Heights stay as they were.
    const float width = static_cast<float>(loop->GetBackend().DrawableSize().x);
    const glm::vec2 stick = WindowRect("MoveStick").Center();
    const glm::vec2 cast = WindowRect("BtnShoot").Center();
    const glm::vec2 back = WindowRect("BtnBack").Center();
    Set([](PlayerSettings& s) { s.leftHanded = true; });
    Frames(1);
    EXPECT_NEAR(WindowRect("MoveStick").Center().x, width - stick.x, 1.0f);
    EXPECT_NEAR(WindowRect("BtnShoot").Center().x, width - cast.x, 1.0f);
    EXPECT_NEAR(WindowRect("BtnShoot").Center().y, cast.y, 1.0f);
    EXPECT_NEAR(WindowRect("BtnBack").Center().x, back.x, 1.0f) << "back is no thumb's control";
    // Switching back must give the first measured positions again, which shows that the mirroring
    // starts from the layout and does not pile up.
    Set([](PlayerSettings& s) { s.leftHanded = false; });
    Frames(1);
    EXPECT_NEAR(WindowRect("MoveStick").Center().x, stick.x, 1.0f);
    EXPECT_NEAR(WindowRect("BtnShoot").Center().x, cast.x, 1.0f);
}

TEST_F(DeviceSettingsTest, AFloatingStickComesUnderTheThumbAndGoesHomeWhenItLifts) {
    const glm::vec2 screen(loop->GetBackend().DrawableSize());
    engine::Joystick& stick = *Object("MoveStick").GetComponent<engine::Joystick>();
    const glm::vec2 home = WindowRect("MoveStick").Center();
    // A spot in the left half with nothing on it.
    const glm::vec2 thumb{screen.x * 0.3f, screen.y * 0.45f};
    // If a widget lay here, the finger would press that instead and the checks below would say
    // nothing about the stick.
    ASSERT_EQ(engine::Canvas::HitTest(Scene(), engine::Canvas::WindowToCanvas(thumb)), nullptr);

    Finger(SDL_FINGERDOWN, 3, thumb, screen);
    Frames(1);
    EXPECT_FALSE(stick.Held()) << "fixed sticks stay where they are";
    // The first finger lifts before the setting changes, so finger 4 is a new touch that begins
    // with floating sticks on.
    Finger(SDL_FINGERUP, 3, thumb, screen);
    Frames(1);

    Set([](PlayerSettings& s) { s.floatingSticks = true; });
    Finger(SDL_FINGERDOWN, 4, thumb, screen);
    Frames(1);
    EXPECT_TRUE(stick.Held());
    EXPECT_NEAR(glm::distance(WindowRect("MoveStick").Center(), thumb), 0.0f, 2.0f);
    Finger(SDL_FINGERMOTION, 4, thumb + glm::vec2(80.0f, 0.0f), screen);
    Frames(1);
    EXPECT_GT(stick.Horizontal(), 0.3f) << "dragged from where it came up";
    Finger(SDL_FINGERUP, 4, thumb + glm::vec2(80.0f, 0.0f), screen);
    Frames(1);
    EXPECT_FALSE(stick.Held());
    EXPECT_NEAR(glm::distance(WindowRect("MoveStick").Center(), home), 0.0f, 1.0f);
}

// Rows of the rect that hold light ink.
int InkRows(const FrameImage& image, const engine::Rect& rect) {
    // A row counts as soon as one pixel in it has a channel sum above 2 out of 3, so the result is
    // the height of the light text in pixels, provided the background is darker.
    int rows = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
        const engine::Rect row{rect.x, static_cast<float>(y), rect.width, 1.0f};
        rows += image.Share(row, [](const glm::vec3& c) { return c.r + c.g + c.b > 2.0f; }) > 0.0f ? 1 : 0;
    }
    return rows;
}

TEST_F(DeviceSettingsTest, NoTextIsSmallerThanTheTextSizePromisesAndTheTextSizeScalesIt) {
    auto& label = *Object("Level").GetComponent<engine::Label>();
    // The upright strokes of an H light every row from top to bottom of the capital, so the row
    // count equals its height. White ink passes the brightness test in InkRows.
    label.text = "HHH";
    label.fontSize = 5.0f; // far below what a finger-sized screen can show
    label.color = glm::vec4(1.0f);
    Object("Level").GetComponent<engine::RectTransform>()->sizeDelta = {360.0f, 60.0f};
    Frames(1);
    const int normal = InkRows(Shot(), WindowRect("Level"));
    // A capital is about seven tenths of the font's size.
    EXPECT_GE(normal, 9) << "at least about 14 px";
    Set([](PlayerSettings& s) { s.interfaceScale = 1.5f; });
    Frames(1);
    const int large = InkRows(Shot(), WindowRect("Level"));
    // The scale is 1.5 but only 1.3 is asked for, which leaves room for pixel rounding: 10 rows
    // must grow to at least 13, where exact scaling would give 15.
    EXPECT_GE(large, normal * 13 / 10) << normal << " rows, then " << large;
}

TEST(ChannelVolumes, ThemesFollowTheMusicVolumeAndTheRestTheEffectsVolumeAlsoWhilePlaying) {
    auto device = std::make_shared<engine::RecordingAudioOutput>();
    frontend::ChannelVolumes volumes(device);
    volumes.SetVolumes(0.5f, 0.25f);
    engine::AudioClip clip;
    // Voice 1 follows the first volume, 0.8 * 0.5 = 0.4, and voice 2 the second, 1.0 * 0.25 =
    // 0.25.
    volumes.Play(1, clip, 0.8f, 1.0f, true);
    volumes.Play(2, clip, 1.0f, 1.0f, false);
    ASSERT_EQ(device->Calls().size(), 2u);
    EXPECT_FLOAT_EQ(device->Calls()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(device->Calls()[1].volume, 0.25f);
    // Clearing makes the indices below start again: call 0 is the stop, call 1 the new volume of
    // voice 1.
    device->Clear();
    volumes.Stop(2);
    volumes.SetVolumes(0.0f, 0.25f);
    // The stopped effect is left alone; the playing theme goes quiet at once.
    ASSERT_EQ(device->Calls().size(), 2u);
    EXPECT_EQ(device->Calls()[1].kind, engine::RecordingAudioOutput::Call::Kind::SetVolume);
    EXPECT_EQ(device->Calls()[1].voice, 1u);
    EXPECT_FLOAT_EQ(device->Calls()[1].volume, 0.0f);
    device->Clear();
    // The source's own volume has to be remembered even while its channel is at 0. At full music
    // volume 0.5 * 1.0 gives 0.5; the older 0.8 would show that the change was lost.
    volumes.SetVolume(1, 0.5f);
    volumes.SetVolumes(1.0f, 0.25f);
    EXPECT_FLOAT_EQ(device->Calls().back().volume, 0.5f) << "a source's own volume change is kept";
}

} // namespace
