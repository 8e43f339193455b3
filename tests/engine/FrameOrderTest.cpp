/*
 * Pins the order of the phases within one frame by letting them write to one log. The scene is set
 * up so that a tap, a timer, an animator event, a trigger contact, a removal and a scene change
 * fall due in the same Tick. The handlers chain: Start asks for the removal, and OnDestroy asks
 * for the scene change.
 */
#include "EngineFixture.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/SphereCollider.h"

using namespace engine;

namespace {

// One component that hears every phase of a frame and writes them down.
class Phases : public Component {
public:
    explicit Phases(std::vector<std::string>* log) : log_(log) {}
    void Start() override {
        log_->push_back("start");
        // The names tie callbacks to their callers: Invoke uses "Timer", and the animator state's
        // event at time 0 uses "Event".
        RegisterOperation("Timer", [this] { log_->push_back("timer"); });
        RegisterOperation("Event", [this] { log_->push_back("animator"); });
        Invoke("Timer", 0.0f);
        StartRoutine(Routine().Wait(0.0f).Do([this] { log_->push_back("routine"); }));
        // Removal waits until after LateUpdate, so the object still goes through the rest of the
        // frame.
        scene().Destroy(gameObject());
    }
    void Update() override { log_->push_back("update"); }
    void LateUpdate() override { log_->push_back("late"); }
    void OnTriggerEnter(Collider&) override { log_->push_back("contact"); }
    void OnDestroy() override {
        log_->push_back("removal");
        SceneManager::LoadScene("Empty");
    }

private:
    std::vector<std::string>* log_;
};

class FrameOrderTest : public EngineFixture {};

TEST_F(FrameOrderTest, PhasesRunInTheDocumentedOrder) {
    std::vector<std::string> log;
    // Runs when the new scene is built, so its entry marks the moment of the change.
    SceneManager::RegisterBuilder("Empty", [&](Scene&) { log.push_back("scene change"); });
    Load("Frame", [&](Scene& s) {
        GameObject& ui = s.CreateObject("button");
        // Stretched out so that a tap at the centre of the default 1280 x 720 screen hits it.
        ui.AddComponent<RectTransform>().Stretch();
        ui.AddComponent<Button>().onClick.AddListener([&] { log.push_back("input"); });
        GameObject& thing = s.CreateObject("thing");
        // Shares the origin with the solid sphere on "other", which gives the contact.
        thing.AddComponent<SphereCollider>().isTrigger = true;
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Idle", 1.0f, true).AddEvent(0.0f, "Event");
        thing.AddComponent<Animator>().controller = controller;
        thing.AddComponent<Phases>(&log);
        s.CreateObject("other").AddComponent<SphereCollider>();
    });
    Input::Tap({640, 360});
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "input", "update", "timer", "animator", "contact",
                                             "late", "removal", "scene change"}));
}

} // namespace
