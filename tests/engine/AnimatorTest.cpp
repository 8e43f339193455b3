/*
 * Drives an Animator tick by tick and checks its states, triggers, events, behaviours and key
 * frames. The fixture loads a scene with one monster whose controller is built anew for each test;
 * some tests swap in a smaller controller before the first tick. Results are read from the
 * animator itself, from the strike counter and from behaviourLog. The time steps matter, since a
 * tick that takes a transition also advances the new state by that tick's time.
 */
#include "EngineFixture.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "platform/Log.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;

namespace {

// At file scope because AddBehaviour creates the behaviour by type, with no argument through which
// a test could pass its log.
std::shared_ptr<std::vector<std::string>> behaviourLog;

class WalkBehaviour : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&) override { behaviourLog->push_back("enter#" + std::to_string(++entries_)); }
    void OnStateUpdate(Animator& animator) override {
        behaviourLog->push_back("update@" + animator.CurrentState());
    }
    void OnStateExit(Animator&) override { behaviourLog->push_back("exit"); }

private:
    int entries_ = 0; // per instance, so a second animator counts from 1 again
};

// Idle (loop) -Walk-> Walk (loop) -Attack-> Attack (1 s, strike event at 0.5, back to Walk at its end);
// Death from any state.
std::shared_ptr<AnimatorController> MonsterController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Walk", 1.0f, true).AddBehaviour<WalkBehaviour>();
    controller->AddState("Attack", 1.0f, false).AddEvent(0.5f, "DoDamage");
    controller->AddState("Death", 1.0f, false);
    controller->AddTransition("Idle", "Walk", "Walk");
    controller->AddTransition("Walk", "Attack", "Attack");
    controller->AddEndTransition("Attack", "Walk");
    controller->AddAnyStateTransition("Death", "Death");
    // back() is the Death transition just added, so this line has to stay directly after it.
    // Without it, a second Death trigger could restart the state.
    controller->transitions.back().canTransitionToSelf = false;
    // Makes "Speed" a known parameter; UnknownNamesWarnOnce relies on it.
    controller->floats["Speed"] = 0.0f;
    return controller;
}

class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fresh log for each test, so entries from an earlier one cannot leak in.
        behaviourLog = NewLog();
        Load("Anim", [this](Scene& s) {
            GameObject& monster = s.CreateObject("monster");
            animator = &monster.AddComponent<Animator>();
            animator->controller = MonsterController();
            // The name must match the event's name in the controller, since that is how an event
            // reaches the counter.
            monster.RegisterOperation(
                "DoDamage", [this] { ++strikes; }, nullptr);
            // The child that the "lid" track in KeyFramesMoveTheObjectOrAChild moves.
            s.CreateObject("lid", &monster);
        });
    }
    Animator* animator = nullptr;
    int strikes = 0;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndFollowsTriggers) {
    // No state is entered before the first tick; that tick enters Idle, the first state added.
    EXPECT_EQ(animator->CurrentState(), "");
    Tick();
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Walk");
    Tick();
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_FALSE(animator->IsTriggerSet("Walk"));
}

TEST_F(AnimatorTest, EventFiresAtItsTimeAndEndTransitionReturns) {
    Tick();
    animator->SetTrigger("Walk");
    Tick();
    animator->SetTrigger("Attack");
    // Enters Attack and advances it to 0.25 in one tick. The next reaches 0.5 and strikes, and the
    // third reaches 1.0, the end, where Attack still holds; only the tick after that returns to
    // Walk.
    Tick(0.25f);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_EQ(strikes, 0);
    Tick(0.25f);
    EXPECT_EQ(strikes, 1);
    Tick(0.5f);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
    Tick(0.1f);
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_EQ(strikes, 1);
}

TEST_F(AnimatorTest, UnusedTriggerIsKeptUntilATransitionTakesIt) {
    Tick();
    animator->SetTrigger("Attack"); // Idle has no Attack transition
    Tick(0.1f, 5);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    animator->SetTrigger("Walk");
    // The first tick goes from Idle to Walk, the second lets Walk use the Attack trigger kept
    // since the start.
    Tick();
    Tick();
    EXPECT_TRUE(animator->IsInState("Attack"));
}

TEST_F(AnimatorTest, ResetTriggerDropsIt) {
    Tick();
    animator->SetTrigger("Attack");
    animator->ResetTrigger("Attack");
    animator->SetTrigger("Walk");
    // Three ticks leave time to go on from Walk to Attack, so a trigger that survived the reset
    // would show.
    Tick(0.1f, 3);
    EXPECT_TRUE(animator->IsInState("Walk"));
}

TEST_F(AnimatorTest, AnyStateTransitionRespectsCanTransitionToSelf) {
    Tick();
    animator->SetTrigger("Death");
    Tick();
    EXPECT_TRUE(animator->IsInState("Death"));
    Tick(0.5f);
    animator->SetTrigger("Death");
    Tick(0.1f);
    EXPECT_TRUE(animator->IsInState("Death"));
    // The entering tick gives 1/60 and the next two 0.5 and 0.1. Had the second trigger restarted
    // Death, only about 0.1 would be left.
    EXPECT_NEAR(animator->StateTime(), 1.0f / 60.0f + 0.6f, 1e-5f);
}

TEST_F(AnimatorTest, BehavioursAreEnteredUpdatedAndExitedPerState) {
    Tick();
    animator->SetTrigger("Walk");
    Tick();
    Tick();
    animator->SetTrigger("Attack");
    Tick();
    // The tick that leaves Walk logs "exit" and no further update.
    EXPECT_EQ(*behaviourLog, (std::vector<std::string>{"enter#1", "update@Walk", "update@Walk", "exit"}));
    Tick(1.0f);
    Tick();
    // Index 4 is the first entry after the exit, as Attack has no behaviour to log. The count of 2
    // shows that the same behaviour instance is entered again.
    EXPECT_EQ(behaviourLog->at(4), "enter#2");
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsEveryLap) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Pulse", 0.5f, true).AddEvent(0.0f, "DoDamage").AddEvent(0.25f, "DoDamage");
    animator->controller = controller;
    Tick(0.1f);
    EXPECT_EQ(strikes, 1); // the event at 0 fires on entry
    Tick(0.2f);
    EXPECT_EQ(strikes, 2);
    // Passes 0.5, 0.75, 1.0 and 1.25, so four more events join the two already counted.
    Tick(1.0f); // two laps: 0.3 -> 1.3
    EXPECT_EQ(strikes, 6);
}

TEST_F(AnimatorTest, UnknownNamesWarnOnce) {
    platform::LogCapture capture;
    animator->SetTrigger("Fly");
    animator->SetTrigger("Fly");
    animator->SetFloat("Height", 2.0f);
    // One warning for "Fly", although it was set twice, and one for "Height".
    EXPECT_EQ(capture.Messages().size(), 2u);
    EXPECT_FALSE(animator->IsTriggerSet("Fly"));
    animator->SetFloat("Speed", 0.7f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.7f);
}

TEST_F(AnimatorTest, FloatConditionDrivesATransition) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Run", 1.0f, true);
    AnimatorTransition run{"Idle", "Run", "", false, {{"Speed", AnimatorCondition::Mode::Greater, 0.1f}},
                           true};
    AnimatorTransition stop{"Run", "Idle", "", false, {{"Speed", AnimatorCondition::Mode::Less, 0.1f}}, true};
    // No trigger is set in this test: 0.8 exceeds the limit of 0.1 and starts Run, and 0.0 falls
    // below it and returns to Idle.
    controller->transitions = {run, stop};
    animator->controller = controller;
    Tick();
    animator->SetFloat("Speed", 0.8f);
    Tick();
    EXPECT_TRUE(animator->IsInState("Run"));
    animator->SetFloat("Speed", 0.0f);
    Tick();
    EXPECT_TRUE(animator->IsInState("Idle"));
}

// The chest lid opens over the state's length, and a camera flies back from wherever it is.
TEST_F(AnimatorTest, KeyFramesMoveTheObjectOrAChild) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Closed", 1.0f, true);
    TransformTrack lid;
    lid.target = "lid";
    // The keys leave their positions empty, so only the rotation may be written to the lid.
    lid.animatePosition = false;
    lid.keys = {{0.0f, {}, glm::quat(1, 0, 0, 0)},
                {1.0f, {}, glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0))}};
    controller->AddState("Open", 1.0f, false).AddTrack(lid);
    TransformTrack fly;
    // With a single key at 2 s, the track's start is the pose the object has when the state is
    // entered.
    fly.startFromCurrent = true;
    fly.keys = {{2.0f, {0, 5, -10}, glm::quat(1, 0, 0, 0)}};
    controller->AddState("Return", 2.0f, false).AddTrack(fly);
    controller->AddTransition("Closed", "Open", "Open");
    controller->AddAnyStateTransition("Return", "Return");
    animator->controller = controller;
    GameObject& monster = animator->gameObject();
    GameObject& child = *monster.Find("lid");

    Tick();
    animator->SetTrigger("Open");
    Tick(0.5f);
    // Half of the one-second turn gives 45 degrees; the angle is read without its sign. The next
    // tick runs past the end, and the last key's 90 degrees hold.
    EXPECT_NEAR(glm::degrees(glm::angle(child.transform().LocalRotation())), 45.0f, 0.01f);
    Tick(1.0f);
    EXPECT_NEAR(glm::degrees(glm::angle(child.transform().LocalRotation())), 90.0f, 0.01f);

    monster.transform().SetLocalPosition({4, 1, 0});
    animator->SetTrigger("Return");
    Tick(1.0f);
    // Halfway through two seconds, from (4, 1, 0) to (0, 5, -10), lies (2, 3, -5).
    EXPECT_NEAR(glm::distance(monster.transform().LocalPosition(), glm::vec3(2, 3, -5)), 0.0f, 1e-4f);
    Tick(5.0f);
    EXPECT_NEAR(glm::distance(monster.transform().LocalPosition(), glm::vec3(0, 5, -10)), 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, InactiveAnimatorDoesNotAdvance) {
    Tick();
    animator->gameObject().SetActive(false);
    animator->SetTrigger("Walk");
    // Two seconds pass while inactive, yet the trigger is neither taken nor lost: the first tick
    // after reactivation uses it.
    Tick(0.5f, 4);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->gameObject().SetActive(true);
    Tick();
    EXPECT_TRUE(animator->IsInState("Walk"));
}

} // namespace
