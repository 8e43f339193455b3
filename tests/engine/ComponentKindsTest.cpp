/*
 * Checks how a scene lists components by kind and how look-ups by class treat derived classes. A
 * kind puts itself on a list by overriding Join, and All then returns the members in creation
 * order. FindObjectsOfType and GetComponent go by the class instead, so asking for a base finds
 * its descendants.
 */
#include "EngineFixture.h"

#include "engine/BoxCollider.h"
#include "engine/CharacterController.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneLists.h"
#include "engine/SphereCollider.h"

using namespace engine;

namespace {

// A kind of our own that the scene lists the way it lists renderers: the kind joins, the scene knows
// nothing of it.
class Beacon : public Component {
public:
    explicit Beacon(int _number) : number(_number) {}
    int number;

private:
    void Join(SceneLists& lists) override { lists.Add(*this); }
};

// Has no Join of its own, so All finds none of it although one is in the scene.
class Plain : public Component {};

class ComponentKindsTest : public EngineFixture {};

TEST_F(ComponentKindsTest, ANewKindJoinsItsOwnListInCreationOrderAndLeavesWithItsObject) {
    Scene& scene = Load("Beacons", [](Scene& s) {
        for (int i = 0; i < 4; ++i) {
            s.CreateObject("beacon" + std::to_string(i)).AddComponent<Beacon>(i);
        }
        s.CreateObject("plain").AddComponent<Plain>();
    });
    EXPECT_TRUE(scene.All<Plain>().empty());
    scene.Destroy(*scene.Find("beacon1"));
    // Removal waits for the end of a frame, so the list is read after a tick.
    Tick();
    scene.CreateObject("beacon4").AddComponent<Beacon>(4);
    std::vector<int> numbers;
    for (const Beacon* beacon : scene.All<Beacon>()) {
        numbers.push_back(beacon->number);
    }
    // The gap left by beacon1 closes up, and the late beacon4 goes to the end.
    EXPECT_EQ(numbers, (std::vector<int>{0, 2, 3, 4}));
    SceneManager::Reset();
}

// Look-ups by a class find that class and what derives from it, and nothing beside it, however often asked.
TEST_F(ComponentKindsTest, LookUpsFindTheClassAndItsDescendantsOnly) {
    Scene& scene = Load("Kinds", [](Scene& s) {
        GameObject& hero = s.CreateObject("hero");
        hero.AddComponent<MeshRenderer>();
        hero.AddComponent<CharacterController>();
        s.CreateObject("ball").AddComponent<SphereCollider>();
    });
    GameObject& hero = *scene.Find("hero");
    GameObject& ball = *scene.Find("ball");
    // The second round asks the same again, so an answer kept from the first must still be right.
    for (int round = 0; round < 2; ++round) {
        EXPECT_NE(hero.GetComponent<Collider>(), nullptr);
        EXPECT_NE(hero.GetComponent<CapsuleCollider>(), nullptr);
        EXPECT_EQ(hero.GetComponent<SphereCollider>(), nullptr);
        // Just the two components added above; the object's transform is not counted.
        EXPECT_EQ(hero.GetComponents<Component>().size(), 2u);
        EXPECT_NE(ball.GetComponent<Collider>(), nullptr);
        EXPECT_EQ(ball.GetComponent<CapsuleCollider>(), nullptr);
        EXPECT_EQ(ball.GetComponent<BoxCollider>(), nullptr);
        EXPECT_EQ(scene.FindObjectsOfType<Collider>().size(), 2u);
        EXPECT_EQ(scene.Colliders().size(), 2u);
        EXPECT_EQ(scene.Renderers().size(), 1u);
    }
}

} // namespace
