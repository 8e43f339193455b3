/*
 * Checks trigger contacts, layers, ray casts, taps, the character controller, rigid bodies and
 * agents in small scenes. Contacts come out of a tick: a test moves transforms, ticks, and then
 * reads what the listening components heard or what ContactCount says. A contact needs at least
 * one trigger, begins once, and ends once when the shapes part or one of them goes away. Ray casts
 * and the controller's Move are called directly and answer at once. Many distances follow from the
 * default shapes, so a changed default radius or size upsets the numbers here.
 */
#include "EngineFixture.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/CapsuleCollider.h"
#include "engine/CharacterController.h"
#include "engine/GameObject.h"
#include "engine/NavMeshAgent.h"
#include "engine/Physics.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"

using namespace engine;

namespace {

enum class Shape { Sphere, Capsule, Box, TurnedBox };

// Adds the shape at its default size and hands back the collider, so that the caller can make it a
// trigger. TurnedBox also turns the object itself, by 45 degrees about y.
Collider& AddShape(GameObject& object, Shape shape) {
    switch (shape) {
    case Shape::Sphere:
        return object.AddComponent<SphereCollider>(); // radius 0.5
    case Shape::Capsule:
        return object.AddComponent<CapsuleCollider>(); // radius 0.5, height 2, upright
    case Shape::Box:
        return object.AddComponent<BoxCollider>(); // 1 x 1 x 1
    case Shape::TurnedBox:
        object.transform().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
        return object.AddComponent<BoxCollider>();
    }
    // Each enumerator returns above; this gives the function a result for a value outside the enum
    // too.
    return object.AddComponent<SphereCollider>();
}

// The gaps lie close around the touching distance. Two reaches of 0.5 meet at 1.0, hence 0.95 and
// 1.05; the turned box meets the plain one at 0.707 + 0.5 = 1.207, hence 1.15 and 1.25.
struct PairCase {
    const char* name;
    Shape a;
    Shape b;
    float touchingGap; // x distance between centres at which they overlap
    float separateGap; // x distance at which they do not
};

class ContactPairs : public EngineFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactPairs, BeginWhileOverlappingAndEndOnce) {
    auto log = NewLog();
    const PairCase& c = GetParam();
    Load("Pairs", [&](Scene& s) {
        GameObject& trigger = s.CreateObject("trigger");
        AddShape(trigger, c.a).isTrigger = true;
        trigger.AddComponent<Journal>("t", log);
        GameObject& body = s.CreateObject("body");
        AddShape(body, c.b);
        body.AddComponent<Journal>("b", log);
        // Starts apart, so the first tick shows that nothing is reported before the shapes touch.
        body.transform().SetLocalPosition({c.separateGap, 0, 0});
    });
    Scene& scene = *SceneManager::Current();
    GameObject& body = *scene.Find("body");
    Tick();
    EXPECT_EQ(CountOf(*log, "t.Enter"), 0);
    body.transform().SetLocalPosition({c.touchingGap, 0, 0});
    // Three frames of overlap must give one Enter on either side: a contact is told when it
    // begins, not for each frame it lasts.
    Tick(0.1f, 3);
    EXPECT_EQ(CountOf(*log, "t.Enter"), 1);
    EXPECT_EQ(CountOf(*log, "b.Enter"), 1);
    body.transform().SetLocalPosition({c.separateGap, 0, 0});
    // The second frame apart shows that Exit is not repeated either.
    Tick(0.1f, 2);
    EXPECT_EQ(CountOf(*log, "t.Exit"), 1);
    EXPECT_EQ(CountOf(*log, "b.Exit"), 1);
}

// The last argument names each test after its case; gtest needs these names to be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ContactPairs,
    ::testing::Values(PairCase{"SphereSphere", Shape::Sphere, Shape::Sphere, 0.95f, 1.05f},
                      PairCase{"SphereCapsule", Shape::Sphere, Shape::Capsule, 0.95f, 1.05f},
                      PairCase{"CapsuleBox", Shape::Capsule, Shape::Box, 0.95f, 1.05f},
                      PairCase{"SphereBox", Shape::Sphere, Shape::Box, 0.95f, 1.05f},
                      PairCase{"BoxBox", Shape::Box, Shape::Box, 0.95f, 1.05f},
                      // A box turned 45 degrees reaches 0.707 along x.
                      PairCase{"TurnedBoxBox", Shape::TurnedBox, Shape::Box, 1.15f, 1.25f}),
    [](const auto& test) { return std::string(test.param.name); });

class PhysicsTest : public EngineFixture {};

TEST_F(PhysicsTest, SolidPairsReportNothing) {
    auto log = NewLog();
    Load("Solid", [&](Scene& s) {
        GameObject& a = s.CreateObject("a");
        a.AddComponent<SphereCollider>();
        a.AddComponent<Journal>("a", log);
        // On the same spot as "a", yet neither is a trigger, so the overlap makes no contact.
        s.CreateObject("b").AddComponent<SphereCollider>();
    });
    Tick();
    EXPECT_EQ(CountOf(*log, "a.Enter"), 0);
}

TEST_F(PhysicsTest, ChildVolumeReportsToItsRigidBodyParentAndTagsCompare) {
    auto log = NewLog();
    Collider* seen = nullptr;
    struct Reach : Component {
        Collider** seen;
        explicit Reach(Collider** s) : seen(s) {}
        // Keeps the other side's collider, not its own, so that the test can look at the hero's
        // tag.
        void OnTriggerEnter(Collider& other) override { *seen = &other; }
    };
    Load("Body", [&](Scene& s) {
        GameObject& monster = s.CreateObject("monster");
        monster.AddComponent<Rigidbody>();
        monster.AddComponent<Reach>(&seen);
        // The trigger is on the child and the listener on the parent, which hears the child's
        // contact as the owner of the Rigidbody.
        s.CreateObject("reach", &monster).AddComponent<SphereCollider>().isTrigger = true;
        GameObject& hero = s.CreateObject("hero");
        hero.tag = "Player";
        hero.AddComponent<CapsuleCollider>();
    });
    Tick();
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen->CompareTag("Player"));
}

TEST_F(PhysicsTest, ManyCollidersFindTheSameContacts) {
    auto log = NewLog();
    Load("Crowd", [&](Scene& s) {
        // Posts stand 2 apart along x, with z stepping through 0, 0.1 and 0.2. The probe touches
        // at 0.8 + 0.5 = 1.3, so midway between two posts it meets both, and standing on one it
        // meets that one alone.
        for (int i = 0; i < 150; ++i) {
            GameObject& post = s.CreateObject("post");
            post.transform().SetLocalPosition(
                {2.0f * static_cast<float>(i), 0, static_cast<float>(i % 3) * 0.1f});
            post.AddComponent<SphereCollider>();
        }
        GameObject& probe = s.CreateObject("probe");
        auto& volume = probe.AddComponent<SphereCollider>();
        volume.isTrigger = true;
        volume.radius = 0.8f;
        probe.AddComponent<Journal>("probe", log);
    });
    GameObject& probe = *SceneManager::Current()->Find("probe");
    for (float x : {101.0f, 100.0f, 57.0f}) { // between two posts, on one, between two again
        probe.transform().SetLocalPosition({x, 0, 0});
        Tick();
    }
    // At 101 the posts at 100 and 102 begin; at 100 the first goes on and the second ends; at 57
    // the first ends and those at 56 and 58 begin.
    EXPECT_EQ(CountOf(*log, "probe.Enter"), 2 + 0 + 2);
    EXPECT_EQ(CountOf(*log, "probe.Exit"), 1 + 1);
}

struct LayerCase {
    const char* name;
    bool firstIsTrigger;
    // Bit n stands for layer n. The mask matters on a trigger and not on a solid: a solid with
    // mask 0 still pairs with a trigger that meets it, and two solids that meet every layer do not
    // pair.
    std::uint32_t firstMeets;
    bool secondIsTrigger;
    std::uint32_t secondMeets;
    bool pairs;
};

// Two overlapping volumes, the first on layer 1 and the second on layer 2.
TEST_F(PhysicsTest, APairIsMadeOnlyWhenATriggerInItMeetsTheOthersLayer) {
    constexpr std::uint32_t One = 1u << 1;
    constexpr std::uint32_t Two = 1u << 2;
    const LayerCase cases[] = {
        {"trigger meets the solid's layer", true, Two, false, 0, true},
        {"trigger meets other layers only", true, One | (1u << 5), false, 0, false},
        {"one of two triggers listens", true, 0, true, One, true},
        {"both triggers listen", true, Two, true, One, true},
        {"neither trigger listens", true, One, true, Two, false},
        {"solids meet nothing", false, Collider::AllLayers, false, Collider::AllLayers, false},
        {"by default a trigger meets every layer", true, Collider::AllLayers, false, 0, true},
    };
    for (const LayerCase& c : cases) {
        // Ends the scene of the case before, so each case starts from none and with a log of its
        // own.
        SceneManager::Reset();
        auto log = NewLog();
        Load("Layers", [&](Scene& s) {
            GameObject& first = s.CreateObject("first");
            Collider& a = first.AddComponent<SphereCollider>();
            a.layer = 1;
            a.isTrigger = c.firstIsTrigger;
            a.meets = c.firstMeets;
            first.AddComponent<Journal>("first", log);
            GameObject& second = s.CreateObject("second");
            Collider& b = second.AddComponent<SphereCollider>();
            b.layer = 2;
            b.isTrigger = c.secondIsTrigger;
            b.meets = c.secondMeets;
            second.AddComponent<Journal>("second", log);
        });
        Tick();
        // Both sides hear of a pair even if just one of two triggers listens, and ContactCount
        // counts it once, not once per side.
        const int expected = c.pairs ? 1 : 0;
        EXPECT_EQ(CountOf(*log, "first.Enter"), expected) << c.name;
        EXPECT_EQ(CountOf(*log, "second.Enter"), expected) << c.name;
        EXPECT_EQ(SceneManager::Current()->Physics().ContactCount(), static_cast<std::size_t>(expected))
            << c.name;
    }
}

// Hears which objects it meets, in the order it hears them.
class Meetings : public Component {
public:
    explicit Meetings(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter(Collider& other) override { log_->push_back("+" + other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { log_->push_back("-" + other.gameObject().name); }

private:
    std::vector<std::string>* log_;
};

// Everything heaped on one spot and then half of it walking away: every pair is found once, and a frame's
// ends come before its begins, each in the order the colliders were made.
TEST_F(PhysicsTest, ACrowdOnOneSpotFindsEveryPairOnceInCreationOrder) {
    constexpr int Count = 80;
    std::vector<std::string> heard;
    Load("Heap", [&](Scene& s) {
        for (int i = 0; i < Count; ++i) {
            GameObject& body = s.CreateObject("body" + std::to_string(i));
            // Bodies are on layer 2, and the reaches sit on layer 3 but meet layer 2. So no two
            // reaches pair up, and the count is exactly 80 x 80 = 6400.
            body.AddComponent<SphereCollider>().layer = 2;
        }
        GameObject& late = s.CreateObject("late");
        // Far from the heap, so it stays out of the first count.
        late.transform().SetLocalPosition({-50.0f, 0, 0});
        late.AddComponent<SphereCollider>().layer = 2;
        for (int i = 0; i < Count; ++i) {
            GameObject& reach = s.CreateObject("reach" + std::to_string(i));
            auto& volume = reach.AddComponent<SphereCollider>();
            volume.isTrigger = true;
            volume.layer = 3;
            volume.meets = 1u << 2;
            // One listener is enough, and the last reach stays at the origin through the whole
            // test.
            if (i == Count - 1) {
                reach.AddComponent<Meetings>(&heard);
            }
        }
    });
    Scene& scene = *SceneManager::Current();
    Tick();
    EXPECT_EQ(scene.Physics().ContactCount(), static_cast<std::size_t>(Count * Count));
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(Count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(Count); ++i) {
        EXPECT_EQ(heard[i], "+body" + std::to_string(i));
    }
    heard.clear();
    // The odd ones leave, one reach follows one of them and the late body arrives, all in one frame.
    for (int i = 1; i < Count; i += 2) {
        scene.Find("body" + std::to_string(i))
            ->transform()
            .SetLocalPosition({100.0f + static_cast<float>(i), 0, 0});
    }
    // body1 has just gone to 100 + 1 = 101, so this reach keeps its pair with it and loses the
    // others; body3, at 103, is too far away.
    scene.Find("reach1")->transform().SetLocalPosition({101.0f, 0, 0});
    scene.Find("late")->transform().SetLocalPosition({0, 0, 0});
    Tick();
    // 79 reaches remain at the origin, each with 40 even bodies and the late one: 41 x 79 = 3239.
    // reach1 with body1 makes it 3240.
    EXPECT_EQ(scene.Physics().ContactCount(), static_cast<std::size_t>((Count / 2 + 1) * (Count - 1) + 1));
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(Count / 2 + 1));
    // The listener's 40 ends come first, from body1 and body3 up to body79, and its one begin
    // follows.
    for (std::size_t i = 0; i < static_cast<std::size_t>(Count / 2); ++i) {
        EXPECT_EQ(heard[i], "-body" + std::to_string(2 * i + 1));
    }
    EXPECT_EQ(heard.back(), "+late");
}

// Triggers in the middle of each square of a lattice of posts touch exactly its four corners.
TEST_F(PhysicsTest, ALatticeOfTriggersMeetsOnlyItsNeighbours) {
    constexpr int Side = 20;
    Load("Lattice", [&](Scene& s) {
        for (int i = 0; i < Side * Side; ++i) {
            GameObject& post = s.CreateObject("post");
            // The index is split into column and row: post 47 has 47 % 20 = 7 and 47 / 20 = 2, so
            // it stands at (7, 0, 2).
            post.transform().SetLocalPosition(
                {static_cast<float>(i % Side), 0, static_cast<float>(i / Side)});
            auto& volume = post.AddComponent<SphereCollider>();
            volume.radius = 0.3f;
            volume.layer = 2;
        }
        // One probe for each square, 19 x 19 = 361, which makes 4 x 361 = 1444 contacts.
        for (int i = 0; i < (Side - 1) * (Side - 1); ++i) {
            GameObject& probe = s.CreateObject("probe");
            probe.transform().SetLocalPosition(
                {static_cast<float>(i % (Side - 1)) + 0.5f, 0, static_cast<float>(i / (Side - 1)) + 0.5f});
            auto& volume = probe.AddComponent<SphereCollider>();
            volume.isTrigger = true;
            // A corner is 0.707 away and the radii add up to 0.45 + 0.3 = 0.75, so they touch; the
            // next posts out are about 1.58 away and do not.
            volume.radius = 0.45f;
            volume.meets = 1u << 2;
        }
    });
    Tick();
    EXPECT_EQ(SceneManager::Current()->Physics().ContactCount(),
              static_cast<std::size_t>(4 * (Side - 1) * (Side - 1)));
}

TEST_F(PhysicsTest, RemovedOrDeactivatedColliderEndsItsPairs) {
    auto log = NewLog();
    Load("Gone", [&](Scene& s) {
        GameObject& hero = s.CreateObject("hero");
        hero.AddComponent<SphereCollider>();
        hero.AddComponent<Journal>("hero", log);
        s.CreateObject("spell").AddComponent<SphereCollider>().isTrigger = true;
        s.CreateObject("trap").AddComponent<SphereCollider>().isTrigger = true;
    });
    Scene& scene = *SceneManager::Current();
    Tick();
    EXPECT_EQ(CountOf(*log, "hero.Enter"), 2);
    scene.Destroy(*scene.Find("spell"));
    // One tick is enough for a removed collider's contact to end, while the contact with the trap
    // goes on.
    Tick();
    EXPECT_EQ(CountOf(*log, "hero.Exit"), 1);
    // Switching the object off ends its contact as removal does, though the object stays in the
    // scene.
    scene.Find("trap")->SetActive(false);
    Tick();
    EXPECT_EQ(CountOf(*log, "hero.Exit"), 2);
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderAndSkipsTriggersWhenAsked) {
    Load("Ray", [](Scene& s) {
        s.CreateObject("near").transform().SetLocalPosition({0, 0, 5});
        s.Find("near")->AddComponent<SphereCollider>().isTrigger = true;
        GameObject& far = s.CreateObject("far");
        far.transform().SetLocalPosition({0, 0, 10});
        far.AddComponent<BoxCollider>();
        GameObject& capsule = s.CreateObject("capsule");
        capsule.transform().SetLocalPosition({3, 0, 0});
        capsule.AddComponent<CapsuleCollider>();
    });
    Scene& scene = *SceneManager::Current();
    RaycastHit hit;
    // "near" has its centre at z = 5 and a radius of 0.5, so the ray enters it at 4.5, before the
    // face of "far" at 10 - 0.5 = 9.5.
    ASSERT_TRUE(Physics::Raycast(scene, {{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    // The last two arguments are the longest distance and whether triggers count; with false the
    // ray passes through "near".
    ASSERT_TRUE(Physics::Raycast(scene, {{0, 0, 0}, {0, 0, 1}}, hit, 100.0f, false));
    EXPECT_EQ(hit.collider->gameObject().name, "far");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // The capsule's straight part runs from y = -0.5 to 0.5, so at 0.3 the ray meets the side at 3
    // - 0.5 = 2.5.
    ASSERT_TRUE(Physics::Raycast(scene, {{0, 0.3f, 0}, {1, 0, 0}}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "capsule");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    // Through the top cap: its centre is 0.4 below the ray, so the hit is 0.3 in front of x = 3.
    ASSERT_TRUE(Physics::Raycast(scene, {{0, 0.9f, 0}, {1, 0, 0}}, hit));
    EXPECT_NEAR(hit.distance, 2.7f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(scene, {{0, 0, 0}, {0, 1, 0}}, hit));
}

// A tap that hits no widget goes through the main camera into the room.
TEST_F(PhysicsTest, TapThroughTheCameraReachesTheNearestStation) {
    auto log = NewLog();
    Load("Hub", [&](Scene& s) {
        GameObject& camera = s.CreateObject("camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Camera>();
        // The first entry spells out the pair type, and the braced ones after it take that type.
        for (const auto& [name, position] : {std::pair{"front", glm::vec3(0, 0, 6)},
                                             {"back", glm::vec3(0, 0, 12)},
                                             {"side", glm::vec3(4, 0, 6)}}) {
            GameObject& station = s.CreateObject(name);
            station.transform().SetLocalPosition(position);
            station.AddComponent<BoxCollider>();
            station.AddComponent<Journal>(name, log);
        }
    });
    Input::Tap({640, 360});
    Tick();
    // "front" stands between the camera and "back" on the same line, so just the nearer one gets
    // the tap.
    EXPECT_EQ(CountOf(*log, "front.Tap"), 1);
    EXPECT_EQ(CountOf(*log, "back.Tap"), 0);
    // The side station is 4 right at depth 6: tan(30) * 6 * 16/9 = 6.16 half width.
    Input::Tap({640 + 640 * 4.0f / 6.158f, 360});
    Tick();
    EXPECT_EQ(CountOf(*log, "side.Tap"), 1);
    Input::Tap({5, 5}); // the corner sees only empty room
    Tick();
    // Still the two taps from before, so the last one reached no station.
    EXPECT_EQ(CountOf(*log, "front.Tap") + CountOf(*log, "back.Tap") + CountOf(*log, "side.Tap"), 2);
}

TEST_F(PhysicsTest, CharacterFallsOntoTheFloorAndStopsAtAWall) {
    Load("Crypt", [](Scene& s) {
        GameObject& floor = s.CreateObject("floor");
        // The floor's top is at -0.5 + 0.5 = 0, which is the height the hero has to land on.
        floor.transform().SetLocalPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {40, 1, 40};
        GameObject& wall = s.CreateObject("wall");
        wall.transform().SetLocalPosition({5, 1, 0});
        wall.AddComponent<BoxCollider>().size = {1, 4, 10};
        GameObject& hero = s.CreateObject("hero");
        hero.transform().SetLocalPosition({0, 3, 0});
        hero.AddComponent<CharacterController>();
    });
    auto& hero = *SceneManager::Current()->FindObjectOfType<CharacterController>();
    struct Walker : Component {
        CharacterController* body = nullptr;
        glm::vec3 velocity{0};
        // The velocity is zero at first, and the hero must still come down to the floor.
        void Update() override { body->SimpleMove(velocity); }
    };
    auto& walker = hero.gameObject().AddComponent<Walker>();
    // Set before the first tick, because Update calls through it.
    walker.body = &hero;
    // Two seconds are ample for the drop from y = 3; the hero comes to rest with its centre 1
    // above the floor's top.
    Tick(1.0f / 60.0f, 120);
    EXPECT_TRUE(hero.IsGrounded());
    EXPECT_NEAR(hero.transform().Position().y, 1.0f, 0.02f);
    walker.velocity = {2, 0, 0};
    // One second at speed 2 gives x = 2; the three seconds after it would lead to 8 if the wall
    // were not there.
    Tick(1.0f / 60.0f, 60);
    EXPECT_NEAR(hero.transform().Position().x, 2.0f, 0.05f);
    Tick(1.0f / 60.0f, 180);
    EXPECT_NEAR(hero.transform().Position().x, 4.0f, 0.02f); // wall face at 4.5, radius 0.5
    EXPECT_TRUE(hero.IsGrounded());
    EXPECT_NEAR(hero.transform().Position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsTest, SolidOnTheCharactersOwnChildIsPushedAgainstEveryStep) {
    Load("Carried", [](Scene& s) {
        GameObject& hero = s.CreateObject("hero");
        hero.AddComponent<CharacterController>();
        // Overlaps the body by 0.1 and moves with it, so every push-out step meets it again.
        GameObject& shield = s.CreateObject("shield", &hero);
        shield.transform().SetLocalPosition({0.9f, 0, 0});
        shield.AddComponent<BoxCollider>();
    });
    auto& hero = *SceneManager::Current()->FindObjectOfType<CharacterController>();
    // Even a move of zero resolves overlaps. The result of -0.4 is four pushes of 0.1, so the
    // pushing stops after a few steps although the shield still overlaps; without a limit it would
    // go on for ever.
    const glm::vec3 moved = hero.Move(glm::vec3(0.0f));
    EXPECT_NEAR(moved.x, -0.4f, 1e-4f);
    EXPECT_NEAR(hero.transform().Position().x, -0.4f, 1e-4f);
}

TEST_F(PhysicsTest, RigidBodyMoveLandsInThePhysicsPhase) {
    glm::vec3 seenInLateUpdate{0};
    struct Mover : Component {
        glm::vec3* seen = nullptr;
        // Asked for in Update, the move must already show in LateUpdate of the same frame, so it
        // has to land in between.
        void Update() override { gameObject().GetComponent<Rigidbody>()->MovePosition({1, 2, 3}); }
        void LateUpdate() override { *seen = gameObject().GetComponent<Rigidbody>()->Position(); }
    };
    Load("Body", [&](Scene& s) {
        GameObject& monster = s.CreateObject("monster");
        monster.AddComponent<Rigidbody>();
        monster.AddComponent<Mover>().seen = &seenInLateUpdate;
    });
    Tick();
    // Compared exactly, since the body is put at the target and not stepped towards it.
    EXPECT_EQ(seenInLateUpdate, glm::vec3(1, 2, 3));
}

TEST_F(PhysicsTest, AgentPathIsAStraightLineThatEndsOnArrival) {
    Load("Nav", [](Scene& s) { s.CreateObject("agent").AddComponent<NavMeshAgent>().speed = 2.0f; });
    auto& agent = *SceneManager::Current()->FindObjectOfType<NavMeshAgent>();
    EXPECT_FALSE(agent.HasPath());
    agent.SetDestination({3, 0, 4});
    EXPECT_EQ(agent.PathCorners(), (std::vector<glm::vec3>{{0, 0, 0}, {3, 0, 4}}));
    // The path is 5 long and the speed 2, so one second leaves 3.
    Tick(1.0f);
    EXPECT_NEAR(agent.RemainingDistance(), 3.0f, 1e-4f);
    // Two more seconds could cover 4 with 3 left, so the agent has to stop on the target and not
    // run past it; the position below is compared exactly.
    Tick(2.0f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.transform().Position(), glm::vec3(3, 0, 4));
}

} // namespace
