/*
 * Runs small scenes frame by frame and compares what their components did with the exact result
 * expected. The usual path is Load, whose builder lambda fills the scene, then Tick for one or
 * more frames, then a check of a shared journal where components append "label.Handler" strings as
 * they are called. Journals are cleared between steps, so a check covers only what happened since.
 * Other tests look at the clock, lookups, parenting, templates, delayed removal and scene changes
 * through return values, captured log messages and object ids.
 */
#include "EngineFixture.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "platform/Log.h"

using namespace engine;

namespace {

// Looks up its partner in Awake: the partner must already exist even if it was created later.
class Seeker : public Component {
public:
    explicit Seeker(std::string target) : target_(std::move(target)) {}
    void Awake() override { found = scene().Find(target_) != nullptr; }
    // Written by Awake alone, so it tells what the lookup gave at that moment, not what it would
    // give when the test reads it.
    bool found = false;

private:
    std::string target_;
};

// Creates a child object with a journal the first time it updates.
class Spawner : public Component {
public:
    explicit Spawner(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
    void Update() override {
        if (!done_) {
            // Without this flag each further Update would add another "late" object and the
            // journal would keep growing.
            done_ = true;
            scene().CreateObject("late").AddComponent<Journal>("late", log_);
        }
    }

private:
    std::shared_ptr<std::vector<std::string>> log_;
    bool done_ = false;
};

class LifecycleTest : public EngineFixture {};

TEST_F(LifecycleTest, FrameRunsHandlersInOrderAndStartsOnce) {
    auto log = NewLog();
    Load("Order", [&](Scene& s) {
        s.CreateObject("a").AddComponent<Journal>("a", log);
        s.CreateObject("b").AddComponent<Journal>("b", log);
    });
    // Both Awakes have already run when Load returns, before any Tick.
    EXPECT_EQ(*log, (std::vector<std::string>{"a.Awake", "b.Awake"}));
    log->clear();
    Tick();
    Tick();
    // Handlers go phase by phase, not object by object: both Updates come before the first
    // LateUpdate. The second frame repeats the updates without a Start.
    EXPECT_EQ(*log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                              "b.LateUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                              "b.LateUpdate"}));
}

TEST_F(LifecycleTest, EveryObjectOfANewSceneExistsBeforeTheFirstAwake) {
    Seeker* seeker = nullptr;
    Load("Build", [&](Scene& s) {
        seeker = &s.CreateObject("first").AddComponent<Seeker>("second");
        // Created after the Seeker was added. If Awake ran as soon as a component was added during
        // the build, the lookup would come too early and found would stay false.
        s.CreateObject("second");
    });
    EXPECT_TRUE(seeker->found);
}

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameStartsOnTheNext) {
    auto log = NewLog();
    Load("Mid", [&](Scene& s) { s.CreateObject("spawner").AddComponent<Spawner>(log); });
    Tick();
    // The spawner writes nothing itself, so the journal holds only its child. In the frame that
    // creates the child, Awake runs but Start, Update and LateUpdate do not; they follow together
    // in the next frame.
    EXPECT_EQ(*log, (std::vector<std::string>{"late.Awake"}));
    Tick();
    EXPECT_EQ(*log, (std::vector<std::string>{"late.Awake", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsGetNoHandlersUntilActivated) {
    auto log = NewLog();
    GameObject* panel = nullptr;
    Load("Inactive", [&](Scene& s) {
        panel = &s.CreateObject("panel");
        s.CreateObject("button", panel).AddComponent<Journal>("button", log);
        // Switched off while the scene is still being built, so the button below misses even its
        // Awake, not just the frame handlers.
        panel->SetActive(false);
    });
    Tick(0.1f, 3);
    EXPECT_TRUE(log->empty());
    // The button was never switched off itself; the answer comes from its inactive parent.
    EXPECT_FALSE(panel->GetChild(0)->ActiveInHierarchy());
    panel->SetActive(true);
    // The Awake that was held back runs inside SetActive, without waiting for a frame. Start does
    // wait for the next Tick and so lands at index 1.
    EXPECT_EQ(*log, (std::vector<std::string>{"button.Awake"}));
    Tick();
    EXPECT_EQ(log->at(1), "button.Start");
    panel->SetActive(false);
    log->clear();
    Tick();
    EXPECT_TRUE(log->empty());
}

TEST_F(LifecycleTest, UnevenFramesAddUpToTheSceneTime) {
    // Adds up to 0.4 s over five frames. The 0.0 frame adds no time but still has to raise the
    // frame count.
    const std::vector<float> frames{0.016f, 0.1f, 0.0f, 0.25f, 0.034f};
    Load("Time", [](Scene& s) { s.CreateObject("x"); });
    float total = 0.0f;
    for (float dt : frames) {
        Tick(dt);
        total += dt;
        EXPECT_FLOAT_EQ(Time::DeltaTime(), dt);
    }
    // A tolerance is used because sums of floats can round differently depending on how they are
    // added.
    EXPECT_NEAR(Time::Elapsed(), total, 1e-5f);
    EXPECT_EQ(Time::FrameCount(), frames.size());
}

TEST_F(LifecycleTest, NegativeFrameTimeWarnsAndCountsAsZero) {
    Load("Bad", [](Scene& s) { s.CreateObject("x"); });
    // Capturing begins after Load, so the count below covers only messages logged during the Tick.
    platform::LogCapture capture;
    Tick(-1.0f);
    // Had the value been added as given, the clock would stand at -1.
    EXPECT_EQ(Time::Elapsed(), 0.0f);
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_NE(capture.Messages()[0].find("frame time"), std::string::npos);
}

TEST_F(LifecycleTest, LookUpsByTagTypeParentAndChildren) {
    Load("Find", [](Scene& s) {
        GameObject& root = s.CreateObject("root");
        root.tag = "UI";
        // These journals are never read; the components are here only to be found by type.
        root.AddComponent<Journal>("root", NewLog());
        GameObject& child = s.CreateObject("child", &root);
        GameObject& grandchild = s.CreateObject("leaf", &child);
        grandchild.AddComponent<Journal>("leaf", NewLog());
        GameObject& hidden = s.CreateObject("hidden", &root);
        hidden.AddComponent<Journal>("hidden", NewLog());
        // Leaves three Journals in the scene, two of them on active objects, which gives the
        // counts of 2 and 3 below.
        hidden.SetActive(false);
    });
    Scene& scene = *SceneManager::Current();
    GameObject* root = scene.FindWithTag("UI");
    ASSERT_NE(root, nullptr);
    // The path is followed one name at a time through the children, starting below the root.
    GameObject* leaf = root->Find("child/leaf");
    ASSERT_NE(leaf, nullptr);
    // The upward search begins at the object itself, so the leaf finds its own Journal. The object
    // in the middle has none, so its search goes on to the root.
    EXPECT_EQ(leaf->GetComponentInParent<Journal>(), leaf->GetComponent<Journal>());
    EXPECT_EQ(root->GetChild(0)->GetComponentInParent<Journal>(), root->GetComponent<Journal>());
    // Inactive objects are left out unless true is passed. The leaf is two levels down, so the
    // search covers deeper descendants and the root itself as well.
    EXPECT_EQ(root->GetComponentsInChildren<Journal>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Journal>(true).size(), 3u);
    EXPECT_EQ(scene.FindObjectsOfType<Journal>().size(), 2u);
    EXPECT_EQ(scene.FindObjectsOfType<Journal>(true).size(), 3u);
    EXPECT_EQ(root->Find("missing"), nullptr);
    // Started only now, so that the single message counted below comes from the index request. The
    // root has two children, which puts index 7 out of range.
    platform::LogCapture capture;
    EXPECT_EQ(root->GetChild(7), nullptr);
    EXPECT_EQ(capture.Messages().size(), 1u);
}

TEST_F(LifecycleTest, ReparentingUnderADescendantIsRefused) {
    Load("Cycle", [](Scene& s) {
        GameObject& a = s.CreateObject("a");
        s.CreateObject("b", &a);
    });
    GameObject* a = SceneManager::Current()->Find("a");
    GameObject* b = a->GetChild(0);
    platform::LogCapture capture;
    // Accepting this would make a and b each other's parent, and any walk up or down the tree
    // would never end. The call leaves a as a root and logs one message.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(capture.Messages().size(), 1u);
}

TEST_F(LifecycleTest, TemplateBuildsFreshCopiesAndAwakesThemWhole) {
    auto log = NewLog();
    // The function runs anew for each Instantiate and returns the top object of the copy it built
    // under the given parent.
    Template monster([&](Scene& s, GameObject& parent) {
        GameObject& body = s.CreateObject("monster", &parent);
        // Searches for its own object's name. When the first copy wakes there is no other
        // "monster", so the lookup succeeds only if the copy is already in the scene.
        body.AddComponent<Seeker>("monster");
        s.CreateObject("healthBar", &body).AddComponent<Journal>("bar", log);
        return &body;
    });
    Load("Spawn", [](Scene& s) { s.CreateObject("spawnPoint").transform().SetLocalPosition({3, 0, 4}); });
    Scene& scene = *SceneManager::Current();
    GameObject& point = *scene.Find("spawnPoint");
    GameObject* first = scene.Instantiate(monster, point);
    GameObject* second = scene.Instantiate(monster, point);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->Id(), second->Id());
    EXPECT_EQ(first->Parent(), &point);
    // The copy sets no position of its own, so its world position is that of the spawn point.
    EXPECT_EQ(first->transform().Position(), glm::vec3(3, 0, 4));
    EXPECT_TRUE(first->GetComponent<Seeker>()->found);
    // One entry from each copy, written by the health bar below the body: children of a copy are
    // woken too.
    EXPECT_EQ(CountOf(*log, "bar.Awake"), 2);
    // A template without a build function yields null instead of an object.
    EXPECT_EQ(scene.Instantiate(Template(), point), nullptr);
}

TEST_F(LifecycleTest, DelayedRemovalHappensInTheRemovalPhaseAndIdsAreNeverReused) {
    auto log = NewLog();
    Load("Remove", [&](Scene& s) {
        GameObject& monster = s.CreateObject("monster");
        monster.AddComponent<Journal>("monster", log);
        s.CreateObject("bar", &monster).AddComponent<Journal>("bar", log);
    });
    Scene& scene = *SceneManager::Current();
    GameObject* monster = scene.Find("monster");
    // Copied out now, because the pointer must not be used once the object is gone; later checks
    // go through FindById.
    const std::uint64_t id = monster->Id();
    Tick(0.1f);
    // Asked at 0.1 s with a delay of 1.2 s, so it falls due at 1.3 s. The next eleven frames reach
    // 1.2 s, where the object is still found but already reports itself as destroyed. The twelfth
    // removes it.
    scene.Destroy(*monster, 1.2f);
    Tick(0.1f, 11);
    ASSERT_NE(scene.FindById(id), nullptr);
    EXPECT_TRUE(scene.FindById(id)->IsDestroyed());
    log->clear();
    Tick(0.1f);
    EXPECT_EQ(scene.FindById(id), nullptr);
    // In its last frame the object still gets Update and LateUpdate. Destroy comes after both,
    // first for the parent and then for the child, which goes with it.
    EXPECT_EQ(*log, (std::vector<std::string>{"monster.Update", "bar.Update", "monster.LateUpdate",
                                              "bar.LateUpdate", "monster.Destroy", "bar.Destroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
    // The bar was created right after the monster, so the new id has to lie above both of theirs.
    EXPECT_GT(scene.CreateObject("next").Id(), id + 1);
}

// Times are seconds on the scene clock, not delays. goneAt is the smaller of the two: for 5.0 then
// 1.0 the object goes at 1.0.
struct TwoRemovals {
    float firstDue;  // asked at 0 s
    float secondDue; // asked at 0.5 s, when the object is still there
    float goneAt;
};

// Asked twice, the earlier removal time wins: a later second request never postpones the first.
TEST_F(LifecycleTest, ASecondDestroyNeverPostponesTheFirst) {
    const TwoRemovals cases[] = {
        {1.0f, 5.0f, 1.0f}, {5.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f}, {0.75f, 0.75f, 0.75f}};
    for (const TwoRemovals& c : cases) {
        Scene& scene = Load("Twice", [](Scene& s) { s.CreateObject("corpse"); });
        const std::uint64_t id = scene.Find("corpse")->Id();
        scene.Destroy(*scene.FindById(id), c.firstDue);
        // Negative means "still there" and keeps the loop going. Forty frames of 0.25 s reach 10
        // s, well past the latest time in the table, so a removal that never comes ends in a
        // failed check instead of an endless loop.
        double goneAt = -1.0;
        for (int frame = 1; frame <= 40 && goneAt < 0.0; ++frame) {
            Tick(0.25f);
            if (frame == 2) {
                ASSERT_NE(scene.FindById(id), nullptr);
                // Frame 2 ends at 0.5 s, so that much is taken off to turn the due time into a
                // delay. For 0.75 the delay is 0.25, due in frame 3.
                scene.Destroy(*scene.FindById(id), c.secondDue - 0.5f);
            }
            goneAt = scene.FindById(id) == nullptr ? scene.Elapsed() : -1.0;
        }
        EXPECT_NEAR(goneAt, c.goneAt, 1e-4) << c.firstDue << " then " << c.secondDue;
        // Drops the scene so that the next case begins with a fresh object and a clock at zero.
        SceneManager::Reset();
    }
}

TEST_F(LifecycleTest, SceneChangeWaitsForTheEndOfTheFrame) {
    auto log = NewLog();
    // Only registered, not loaded, so that "First" is the running scene when the change is asked
    // for.
    SceneManager::RegisterBuilder("Next",
                                  [&](Scene& s) { s.CreateObject("n").AddComponent<Journal>("next", log); });
    Load("First", [&](Scene& s) { s.CreateObject("f").AddComponent<Journal>("first", log); });
    Tick();
    log->clear();
    SceneManager::LoadScene("Next");
    // LoadScene merely notes the request; the swap comes at the end of the next Tick.
    EXPECT_EQ(SceneManager::CurrentName(), "First");
    Tick();
    EXPECT_EQ(SceneManager::CurrentName(), "Next");
    // The old scene finishes its frame and is torn down before the new one wakes. The new scene
    // gets no Start or Update in that frame, and its clock is still at zero.
    EXPECT_EQ(*log,
              (std::vector<std::string>{"first.Update", "first.LateUpdate", "first.Destroy", "next.Awake"}));
    EXPECT_EQ(Time::Elapsed(), 0.0f);
}

TEST_F(LifecycleTest, UnknownSceneWarnsAndKeepsTheCurrentOne) {
    Load("Here", [](Scene& s) { s.CreateObject("x"); });
    platform::LogCapture capture;
    SceneManager::LoadScene("Nowhere");
    Tick();
    EXPECT_EQ(SceneManager::CurrentName(), "Here");
    // The capture spans both the request and the frame after it, so an unknown name is reported
    // once in total.
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_NE(capture.Messages()[0].find("Nowhere"), std::string::npos);
}

TEST_F(LifecycleTest, MissingOperationWarnsWithItsName) {
    Load("Ops", [](Scene& s) { s.CreateObject("hero"); });
    GameObject& hero = *SceneManager::Current()->Find("hero");
    int calls = 0;
    hero.RegisterOperation(
        "Heal", [&] { ++calls; }, nullptr);
    // A second function under the same name joins the first instead of replacing it: one call runs
    // both, giving 1 + 10 = 11.
    hero.RegisterOperation(
        "Heal", [&] { calls += 10; }, nullptr);
    EXPECT_TRUE(hero.CallOperation("Heal"));
    EXPECT_EQ(calls, 11);
    platform::LogCapture capture;
    EXPECT_FALSE(hero.CallOperation("Fly"));
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_NE(capture.Messages()[0].find("Fly"), std::string::npos);
}

} // namespace

namespace {

// Adds a helper component in its Awake, the way a sound manager adds its sources.
class Owner : public Component {
public:
    explicit Owner(std::vector<std::string>* log) : log_(log) {}
    void Awake() override {
        log_->push_back("owner begins");
        // Added in the middle of an Awake. The helper writes to a journal of its own, so the order
        // of owner and neighbour can be checked without its entry in between.
        gameObject().AddComponent<Journal>("helper", shared_);
        log_->push_back("owner ends");
    }
    std::shared_ptr<std::vector<std::string>> shared_ = NewLog();

private:
    std::vector<std::string>* log_;
};

class Neighbour : public Component {
public:
    explicit Neighbour(std::vector<std::string>* log) : log_(log) {}
    void Awake() override { log_->push_back("neighbour"); }

private:
    std::vector<std::string>* log_;
};

TEST_F(LifecycleTest, AwakeFinishesBeforeTheNextOneBegins) {
    // The components hold plain pointers to this local vector. They write to it only in Awake,
    // which is over when Load returns.
    std::vector<std::string> log;
    Owner* owner = nullptr;
    Load("Nested", [&](Scene& s) {
        owner = &s.CreateObject("manager").AddComponent<Owner>(&log);
        s.CreateObject("menu").AddComponent<Neighbour>(&log);
    });
    EXPECT_EQ(log, (std::vector<std::string>{"owner begins", "owner ends", "neighbour"}));
    // Shows that the helper did get its Awake, though it was added while its owner's was still
    // running.
    EXPECT_EQ(*owner->shared_, (std::vector<std::string>{"helper.Awake"}));
}

} // namespace

namespace {

// Overrides Update alone, so an entry from any other handler could not come from it.
class UpdateOnly : public Component {
public:
    UpdateOnly(std::string label, std::shared_ptr<std::vector<std::string>> log)
        : label_(std::move(label)), log_(std::move(log)) {}
    void Update() override { log_->push_back(label_ + ".Update"); }

private:
    std::string label_;
    std::shared_ptr<std::vector<std::string>> log_;
};

class LateOnly : public Component {
public:
    LateOnly(std::string label, std::shared_ptr<std::vector<std::string>> log)
        : label_(std::move(label)), log_(std::move(log)) {}
    void LateUpdate() override { log_->push_back(label_ + ".LateUpdate"); }

private:
    std::string label_;
    std::shared_ptr<std::vector<std::string>> log_;
};

// Activates its target from inside its first Update.
class Activator : public Component {
public:
    explicit Activator(GameObject* target) : target_(target) {}
    void Update() override {
        if (target_ != nullptr) {
            target_->SetActive(true);
            // Makes the activation happen once; later Updates find null and do nothing.
            target_ = nullptr;
        }
    }

private:
    GameObject* target_;
};

TEST_F(LifecycleTest, EachComponentGetsOnlyTheUpdatesItHasInCreationOrder) {
    auto log = NewLog();
    Load("Mixed", [&](Scene& s) {
        s.CreateObject("a").AddComponent<UpdateOnly>("a", log);
        // Overrides no handler and must leave no trace in the order around it.
        s.CreateObject("plain").AddComponent<Component>();
        s.CreateObject("b").AddComponent<LateOnly>("b", log);
        s.CreateObject("c").AddComponent<Journal>("c", log);
    });
    Tick();
    // Throws away the first frame, which also holds the Start of c, so that the three frames
    // compared are identical.
    log->clear();
    Tick(1.0f / 60.0f, 3);
    const std::vector<std::string> frame{"a.Update", "c.Update", "b.LateUpdate", "c.LateUpdate"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) {
        expected.insert(expected.end(), frame.begin(), frame.end());
    }
    EXPECT_EQ(*log, expected);
}

TEST_F(LifecycleTest, AComponentStartedLateUpdatesInItsCreationPlace) {
    auto log = NewLog();
    GameObject* sleeper = nullptr;
    Load("Late start", [&](Scene& s) {
        s.CreateObject("a").AddComponent<Journal>("a", log);
        sleeper = &s.CreateObject("sleeper");
        sleeper->AddComponent<Journal>("sleeper", log);
        // Its Start comes two frames after those of a and c. If updates followed the order of
        // starting, the sleeper would come last instead of between them.
        sleeper->SetActive(false);
        s.CreateObject("c").AddComponent<Journal>("c", log);
    });
    Tick(0.1f, 2);
    sleeper->SetActive(true);
    Tick();
    log->clear();
    Tick();
    EXPECT_EQ(*log, (std::vector<std::string>{"a.Update", "sleeper.Update", "c.Update", "a.LateUpdate",
                                              "sleeper.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesUntilEnabledAgain) {
    auto log = NewLog();
    Journal* journal = nullptr;
    Load("Toggle", [&](Scene& s) { journal = &s.CreateObject("j").AddComponent<Journal>("j", log); });
    Tick();
    journal->enabled = false;
    log->clear();
    Tick(1.0f / 60.0f, 2);
    EXPECT_TRUE(log->empty());
    journal->enabled = true;
    Tick();
    // Enabling again resumes the updates without another Awake or Start.
    EXPECT_EQ(*log, (std::vector<std::string>{"j.Update", "j.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectActivatedDuringUpdateStartsAndUpdatesInTheNextFrame) {
    auto log = NewLog();
    Load("Wake", [&](Scene& s) {
        GameObject& sleeper = s.CreateObject("sleeper");
        sleeper.AddComponent<Journal>("sleeper", log);
        sleeper.SetActive(false);
        // The waker updates after the scene has begun its frame, so the sleeper wakes at once but
        // has to wait a frame for Start, Update and even LateUpdate.
        s.CreateObject("waker").AddComponent<Activator>(&sleeper);
    });
    Tick();
    EXPECT_EQ(*log, (std::vector<std::string>{"sleeper.Awake"}));
    log->clear();
    Tick();
    EXPECT_EQ(*log, (std::vector<std::string>{"sleeper.Start", "sleeper.Update", "sleeper.LateUpdate"}));
}

} // namespace
