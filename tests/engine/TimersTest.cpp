/*
 * Checks delayed calls, repeated calls and routines against the scene clock. A test builds a scene
 * with one Ticker, schedules work through it, then moves time on with Tick and looks at what ran.
 * Named operations and routine steps are both carried out as frames pass, in order of due time,
 * and pending work goes away with its object or scene. Frame lengths are chosen to fall before, on
 * or far beyond the due times.
 */
#include "EngineFixture.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/TimerQueue.h"
#include "platform/Log.h"

using namespace engine;

namespace {

// Counts its "Tick" operation and can schedule it or a routine when asked.
class Ticker : public Component {
public:
    void Awake() override {
        // Registered in Awake, so the name can already be scheduled when Load returns. The
        // function works on this component and is meaningful only while it lives.
        RegisterOperation("Tick", [this] {
            ++calls;
            times.push_back(Time::Elapsed());
        });
    }
    int calls = 0;
    std::vector<float> times;
};

class TimersTest : public EngineFixture {
protected:
    // The returned reference is good only while the "Timers" scene and its object live; tests that
    // remove either must not touch it afterwards.
    Ticker& MakeTicker() {
        Load("Timers", [](Scene& s) { s.CreateObject("ticker").AddComponent<Ticker>(); });
        return *SceneManager::Current()->FindObjectOfType<Ticker>();
    }
};

struct FramePattern {
    const char* name;
    std::vector<float> frames; // repeated until 3 s have passed
};

class RepeatedCallsOverFrames : public TimersTest, public ::testing::WithParamInterface<FramePattern> {};

// First at 0.5 s, then every 0.4 s: over 3 s that is 0.5, 0.9, ..., 2.9 = 7 calls however the frames fall.
TEST_P(RepeatedCallsOverFrames, CallCountDependsOnTimeNotFrames) {
    Ticker& ticker = MakeTicker();
    ticker.InvokeRepeating("Tick", 0.5f, 0.4f);
    // Kept as a double so that many small frames add up with little rounding error.
    double elapsed = 0.0;
    for (std::size_t i = 0; elapsed < 3.0 - 1e-6; ++i) {
        // Cuts the last frame so that the run ends at 3 s. The uneven pattern lasts 0.41 s: seven
        // rounds give 2.87, three more frames give 2.989, and the 0.25 frame shrinks to about
        // 0.011.
        const float dt =
            std::min(GetParam().frames[i % GetParam().frames.size()], static_cast<float>(3.0 - elapsed));
        Tick(dt);
        elapsed += static_cast<double>(dt);
    }
    EXPECT_EQ(ticker.calls, 7);
    // The next call would be due at 3.3 s, so the repetition is still pending.
    EXPECT_TRUE(ticker.IsInvoking("Tick"));
}

// The single 3 s frame must make all seven calls by itself. The stalls mix empty frames with jumps
// of 0.7 s, in which two calls can fall due at once, such as those at 0.9 and 1.3.
INSTANTIATE_TEST_SUITE_P(Patterns, RepeatedCallsOverFrames,
                         ::testing::Values(FramePattern{"Steady60", {1.0f / 60.0f}},
                                           FramePattern{"Uneven", {0.016f, 0.1f, 0.003f, 0.25f, 0.041f}},
                                           FramePattern{"OneLongFrame", {3.0f}},
                                           FramePattern{"Stalls", {0.0f, 0.7f, 0.0f, 0.05f}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TimersTest, ZeroFirstDelayCallsInTheFirstFrameAndCancelStops) {
    Ticker& ticker = MakeTicker();
    ticker.InvokeRepeating("Tick", 0.0f, 10.0f);
    Tick(0.1f);
    EXPECT_EQ(ticker.calls, 1);
    ticker.CancelInvoke("Tick");
    EXPECT_FALSE(ticker.IsInvoking("Tick"));
    // Long enough for the calls at 10 s and 20 s, so a repetition that survived the cancel would
    // show.
    Tick(20.0f);
    EXPECT_EQ(ticker.calls, 1);
}

// An operation that asks for itself again with no delay runs once per frame, never twice in one.
TEST_F(TimersTest, ZeroDelayInvokeFromInsideItselfRunsOnTheNextFrame) {
    Ticker& ticker = MakeTicker();
    ticker.RegisterOperation("Again", [&ticker] {
        ++ticker.calls;
        ticker.Invoke("Again", 0.0f);
    });
    ticker.Invoke("Again", 0.0f);
    // The 2 s frame matters most: with no delay, the operation would always be due again within it
    // and could repeat without end.
    for (const float dt : {0.1f, 0.0f, 2.0f}) {
        const int before = ticker.calls;
        Tick(dt);
        EXPECT_EQ(ticker.calls, before + 1) << "a frame of " << dt << " s";
    }
}

TEST_F(TimersTest, NonPositiveIntervalWarnsAndCallsOnce) {
    Ticker& ticker = MakeTicker();
    platform::LogCapture capture;
    // With an interval of zero the next call would fall due at the same moment as the last. The
    // request is reported and treated as a single call at 0.2 s.
    ticker.InvokeRepeating("Tick", 0.2f, 0.0f);
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_NE(capture.Messages()[0].find("interval"), std::string::npos);
    Tick(1.0f, 3);
    EXPECT_EQ(ticker.calls, 1);
}

TEST_F(TimersTest, CallsDueWhileInactiveAreSkipped) {
    Ticker& ticker = MakeTicker();
    ticker.InvokeRepeating("Tick", 1.0f, 1.0f);
    ticker.gameObject().SetActive(false);
    // The calls due at 1 s and 2 s pass while the object is inactive and are not made up for
    // later. The repetition itself lives on, so the one at 3 s is the only call counted.
    Tick(1.0f, 2);
    ticker.gameObject().SetActive(true);
    Tick(1.0f);
    EXPECT_EQ(ticker.calls, 1);
}

TEST_F(TimersTest, ZeroSecondWaitResumesNextFrame) {
    Ticker& ticker = MakeTicker();
    std::vector<std::uint64_t> frames;
    ticker.StartRoutine(Routine()
                            .Do([&] { frames.push_back(Time::FrameCount()); })
                            .Wait(0.0f)
                            .Do([&] { frames.push_back(Time::FrameCount()); })
                            .Wait(0.0f)
                            .Do([&] { frames.push_back(Time::FrameCount()); }));
    // The first step runs inside StartRoutine, still in frame 0. Each wait of zero seconds then
    // costs one frame, and the third Tick finds nothing left to do.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0}));
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 1, 2}));
}

TEST_F(TimersTest, WaitResumesOnceItsSecondsHavePassed) {
    Ticker& ticker = MakeTicker();
    // Starts the routine away from zero, so the wait has to count from the start of the routine:
    // 0.5 + 1.0 = 1.5 s.
    Tick(0.5f);
    float resumedAt = -1.0f;
    ticker.StartRoutine(Routine().Wait(1.0f).Do([&] { resumedAt = Time::Elapsed(); }));
    // After 59 frames only about 0.983 s have passed; the sixtieth completes the second.
    Tick(1.0f / 60.0f, 59);
    EXPECT_LT(resumedAt, 0.0f);
    Tick(1.0f / 60.0f);
    EXPECT_NEAR(resumedAt, 1.5f, 1e-4f);
}

TEST_F(TimersTest, WaitUntilChecksOncePerFrame) {
    Ticker& ticker = MakeTicker();
    int checks = 0;
    bool done = false;
    // The condition counts its own checks. The first one comes with the first Tick and not in
    // StartRoutine, otherwise the routine would be done after two frames.
    ticker.StartRoutine(Routine().WaitUntil([&] { return ++checks == 3; }).Do([&] { done = true; }));
    Tick(0.1f, 2);
    EXPECT_FALSE(done);
    Tick(0.1f);
    EXPECT_TRUE(done);
    EXPECT_EQ(checks, 3);
}

TEST_F(TimersTest, RoutinesAndCallsDieWithTheirObject) {
    Ticker& ticker = MakeTicker();
    bool resumed = false;
    ticker.StartRoutine(Routine().Wait(1.0f).Do([&] { resumed = true; }));
    ticker.InvokeRepeating("Tick", 0.5f, 0.5f);
    Scene& scene = *SceneManager::Current();
    scene.Destroy(ticker.gameObject());
    Tick(0.1f);
    // Both the routine and the repeated call have left the queue. From here on the ticker
    // reference is dead, so only the scene and local variables are used.
    EXPECT_EQ(scene.Timers().Size(), 0u);
    Tick(2.0f);
    EXPECT_FALSE(resumed);
}

TEST_F(TimersTest, StopRoutineEndsOnlyThatRoutine) {
    Ticker& ticker = MakeTicker();
    int a = 0;
    int b = 0;
    const RoutineHandle first = ticker.StartRoutine(Routine().Wait(0.5f).Do([&] { ++a; }));
    // Both routines fall due at the same time, so only the handle tells them apart.
    ticker.StartRoutine(Routine().Wait(0.5f).Do([&] { ++b; }));
    ticker.StopRoutine(first);
    Tick(1.0f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

// The return transition: wait a second, then load the other scene; the old scene's routine dies.
TEST_F(TimersTest, SceneChangeInsideARoutineKillsTheRest) {
    SceneManager::RegisterBuilder("RestZone", [](Scene& s) { s.CreateObject("hub"); });
    Ticker& ticker = MakeTicker();
    bool after = false;
    ticker.StartRoutine(
        Routine().Wait(1.0f).Do([] { SceneManager::LoadScene("RestZone"); }).Wait(0.0f).Do([&] {
            after = true;
        }));
    // Two frames reach 1 s. The routine asks for the change during the second, and the scene is
    // swapped at the end of that same frame.
    Tick(0.5f, 2);
    EXPECT_EQ(SceneManager::CurrentName(), "RestZone");
    Tick(0.5f, 4);
    EXPECT_FALSE(after);
    // The new scene has its own queue, and nothing from the old one was carried over.
    EXPECT_EQ(SceneManager::Current()->Timers().Size(), 0u);
}

TEST_F(TimersTest, DueWorkRunsEarliestFirst) {
    Ticker& ticker = MakeTicker();
    std::vector<std::string> order;
    // Scheduled first but due second. One long frame covers all three, so the order comes from the
    // due times, with calls and routines sorted together.
    ticker.RegisterOperation("Late", [&] { order.push_back("invoke@0.3"); });
    ticker.Invoke("Late", 0.3f);
    ticker.StartRoutine(Routine().Wait(0.2f).Do([&] { order.push_back("routine@0.2"); }));
    ticker.StartRoutine(Routine().Wait(0.4f).Do([&] { order.push_back("routine@0.4"); }));
    Tick(1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"routine@0.2", "invoke@0.3", "routine@0.4"}));
}

} // namespace
