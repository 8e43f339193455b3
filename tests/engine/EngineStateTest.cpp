/*
 * Checks that a single Application::Reset puts the engine's process-wide state back to its
 * defaults. The test moves scenes, screen, canvas, input, audio, haptics and application flags off
 * their starting values, resets once and reads them back. A check proves something only if the
 * value was changed before the reset, so new state needs a line on both sides.
 */
#include "EngineFixture.h"

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Haptics.h"
#include "engine/Input.h"
#include "engine/RecordingAudioOutput.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"

#include <memory>

using namespace engine;

namespace {

class Goodbye : public Component {
public:
    explicit Goodbye(bool* heard) : heard_(heard) {}
    void OnDestroy() override { *heard_ = true; }

private:
    // Points at a flag in the test, which must outlive the object, because the write comes during
    // the reset.
    bool* heard_;
};

// Everything the engine keeps for the process, changed through the engine's own calls, then one reset.
TEST(EngineState, OneResetPutsEveryValueBack) {
    bool sceneHeardItsEnd = false;
    SceneManager::RegisterBuilder(
        "Changed", [&](Scene& s) { s.CreateObject("leaver").AddComponent<Goodbye>(&sceneHeardItsEnd); });
    SceneManager::LoadScene("Changed");
    // Registered but never loaded, so the reset must drop builders whether they were used or not.
    SceneManager::RegisterBuilder("Next", [](Scene&) {});
    SceneManager::Current()->Tick(0.1f);
    Screen::SetSize(640, 480);
    Canvas::SetScaleMode(CanvasScaleMode::Fit);
    Input::PointerDown(0, {10.0f, 10.0f});
    Audio::SetOutput(std::make_shared<RecordingAudioOutput>());
    Haptics::SetOutput([](float, float) {});
    // Comes before the switch-off, because a silenced buzz is not counted and the count would
    // still be 0.
    Haptics::Vibrate(0.1f);
    Haptics::SetEnabled(false);
    Application::SetPersistentDataPath("elsewhere");
    Application::Quit();
    Application::SetCursorVisible(false);
    Application::SetPresented(false);
    Application::SetPaused(true);

    Application::Reset();

    EXPECT_TRUE(sceneHeardItsEnd);
    EXPECT_EQ(SceneManager::Current(), nullptr);
    EXPECT_EQ(SceneManager::CurrentName(), "");
    EXPECT_FALSE(SceneManager::HasBuilder("Changed"));
    EXPECT_FALSE(SceneManager::HasBuilder("Next"));
    EXPECT_FALSE(SceneManager::ChangePending());
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_EQ(Canvas::ScaleMode(), CanvasScaleMode::Expand);
    EXPECT_EQ(Input::QueuedEvents(), 0u);
    // Output returns a reference, so some output is in place after the reset; the cast gives null
    // when it is not the recorder.
    EXPECT_EQ(dynamic_cast<RecordingAudioOutput*>(&Audio::Output()), nullptr);
    EXPECT_TRUE(Haptics::Enabled());
    EXPECT_EQ(Haptics::Count(), 0);
    EXPECT_EQ(Application::PersistentDataPath(), ".");
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_TRUE(Application::CursorVisible());
    EXPECT_TRUE(Application::Presented());
    EXPECT_FALSE(Application::Paused());
}

} // namespace
