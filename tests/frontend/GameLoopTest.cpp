/*
 * Checks where the game loop keeps its data and how it turns real time into game steps. Each test
 * starts a loop with its own speed and step mode, and a beforeTick callback records the length of
 * every step for the test to add up and count.
 */
#include "FrontendFixture.h"

#include "engine/Application.h"
#include "engine/Time.h"

namespace {

class GameLoopTest : public FrontendFixture {
protected:
    // Left empty so that the base class doesn't open a loop with its own settings; each test calls
    // Start instead. The inherited TearDown still cleans up.
    void SetUp() override {}

    void Start(float speed, bool fixedStep) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dataHome = std::filesystem::temp_directory_path() / ("spellcrypt-loop-" + std::to_string(::getpid()));
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        frontend::GameLoop::Settings settings;
        settings.window.vsync = false;
        settings.speed = speed;
        settings.fixedStep = fixedStep;
        settings.beforeTick = [this](float dt) { steps.push_back(dt); };
        loop = std::make_unique<frontend::GameLoop>();
        std::string error;
        ASSERT_TRUE(loop->Start(settings, error)) << error;
        frontend::DemoScene::Register();
        engine::SceneManager::LoadScene(frontend::DemoScene::Name);
    }
    float GameTime() const {
        float total = 0.0f;
        for (float step : steps) {
            total += step;
        }
        return total;
    }

    std::vector<float> steps;
};

TEST_F(GameLoopTest, TheSaveDirectoryIsTheUsersDataDirectory) {
    Start(1.0f, false);
    // The loop's path ends in a slash while the engine's path does not, so the same folder is
    // compared in two spellings.
    const std::string expected = (dataHome / "spellcrypt" / "spellcrypt").string();
    EXPECT_EQ(loop->DataDirectory(), expected + "/");
    EXPECT_EQ(engine::Application::PersistentDataPath(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
}

TEST_F(GameLoopTest, FrameTimeIsCappedAndSpedUpInShortSteps) {
    // Real time is capped at 0.1 s, multiplied by the speed and cut into steps of at most 1/30 s.
    // A stall of 5 s becomes 0.1 s in 3 steps; 0.05 s at speed 4 becomes 0.2 s in 6.
    const struct {
        float speed;
        bool fixed;
        float realSeconds;
        float gameSeconds;
        std::size_t steps;
    } cases[] = {
        {1.0f, false, 0.016f, 0.016f, 1},
        {1.0f, false, 5.0f, 0.1f, 3},        // a stall: monsters must not jump
        {4.0f, false, 0.05f, 0.2f, 6},       // four times faster, in steps a frame could be
        {1.0f, true, 0.5f, 1.0f / 60.0f, 1}, // a fixed step ignores the clock
    };
    for (const auto& item : cases) {
        Start(item.speed, item.fixed);
        loop->Frame(item.realSeconds);
        EXPECT_NEAR(GameTime(), item.gameSeconds, 1e-4f) << item.speed << " " << item.realSeconds;
        EXPECT_EQ(steps.size(), item.steps) << item.speed << " " << item.realSeconds;
        for (float step : steps) {
            EXPECT_LE(step, 1.0f / 30.0f + 1e-5f);
        }
        // The next case starts a new loop, and steps left over from this one would be added to its
        // total.
        steps.clear();
        engine::SceneManager::Reset();
        loop.reset();
    }
}

} // namespace
