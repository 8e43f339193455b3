/*
 * Checks how stick axes become the hero's movement, a look rotation and the camera's place. The
 * crypt scene supplies the hero, both sticks and the camera, and the look tests add objects of
 * their own. A test sets the axes, runs frames with Advance and compares transforms before and
 * after. Axes hold their value across frames, so a stick used again within a test is first put
 * back to zero.
 */
#include "RunFixture.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "run/SmoothMouseLook.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

using Assets::Scriptts::Models::GameManager;

namespace {

class MovementTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        EnterCrypt();
        QuietCrypt();
        hero = Current().FindWithTag("Player");
        move = Object("MoveJoystick").GetComponent<engine::Joystick>();
    }
    float HeroYaw() const {
        // With x first in atan2, 0 degrees faces +z and 90 faces +x, so a stick pushed right (1,
        // 0) should give 90 and one pushed forward (0, 1) should give 0.
        const glm::vec3 f = hero->transform().Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    engine::GameObject* hero = nullptr;
    engine::Joystick* move = nullptr;
};

TEST_F(MovementTest, AStickAtRestSetsTheSpeedButNeitherTurnsNorMoves) {
    const glm::vec3 at = hero->transform().Position();
    const glm::quat turn = hero->transform().Rotation();
    move->SetAxes(0.05f, 0.05f);
    Advance(0.5f);
    // The speed is the stick's length, the root of 0.05² + 0.05², about 0.0707. It reaches the
    // animator even though so small a push does not move the hero.
    EXPECT_NEAR(hero->GetComponent<engine::Animator>()->GetFloat("Speed"), 0.0707f, 1e-3f);
    EXPECT_NEAR(glm::distance(hero->transform().Position(), at), 0.0f, 1e-4f);
    EXPECT_EQ(hero->transform().Rotation(), turn);
    EXPECT_EQ(GameManager::PlayerPosition.id, hero->Id());
}

TEST_F(MovementTest, FullDeflectionFacesTheStickAndRunsAtTheScenesSpeed) {
    struct Case {
        float h, v, yaw;
    };
    for (const Case c : {Case{1.0f, 0.0f, 90.0f}, Case{0.0f, 1.0f, 0.0f}, Case{-1.0f, 0.0f, -90.0f}}) {
        // Each direction starts from the middle again, so runs do not add up towards a wall. The
        // start point is read only after a few settling frames.
        hero->transform().SetPosition({0.0f, 0.9f, 0.0f});
        Advance(0.1f);
        const glm::vec3 from = hero->transform().Position();
        move->SetAxes(c.h, c.v);
        Advance(1.0f);
        // The stick is released before the checks, so the next case's settling frames do not carry
        // the hero on.
        move->SetAxes(0.0f, 0.0f);
        EXPECT_NEAR(HeroYaw(), c.yaw, 0.01f);
        const glm::vec3 moved = hero->transform().Position() - from;
        EXPECT_NEAR(glm::length(glm::vec2{moved.x, moved.z}), 4.2f, 0.1f) << c.h << "," << c.v;
    }
}

TEST_F(MovementTest, TheLookStickLeansFromTheStartRotationAndReturns) {
    auto& object = Current().CreateObject("Looker");
    object.transform().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3{0, 1, 0}));
    auto& look = object.AddComponent<SmoothMouseLook>();
    // GetComponent returns a pointer, so [0] here is the component itself, the same as
    // dereferencing it.
    auto& stick = Object("LookJoystick").GetComponent<engine::Joystick>()[0];
    look.joystick = &stick;
    // The component needs a frame with the stick at rest before the start rotation is read; the
    // lean is then measured from there.
    Advance(1.0f / 60.0f);
    const glm::quat original = object.transform().LocalRotation();
    stick.SetAxes(1.0f, 1.0f);
    Advance(1.0f / 60.0f);
    // Full deflection leans 5 degrees on each axis. The start rotation stands on the left, so both
    // leans are made in the object's own turned frame, yaw before pitch.
    const glm::quat expected = original * glm::angleAxis(glm::radians(5.0f), glm::vec3{0, 1, 0}) *
                               glm::angleAxis(glm::radians(5.0f), glm::vec3{-1, 0, 0});
    // A quaternion and its negative are the same rotation, hence the absolute value. The bound
    // allows about half a degree of difference.
    EXPECT_GT(std::abs(glm::dot(object.transform().LocalRotation(), expected)), 0.99999f);
    stick.SetAxes(0.0f, 0.0f);
    Advance(1.0f / 60.0f);
    EXPECT_GT(std::abs(glm::dot(object.transform().LocalRotation(), original)), 0.99999f);
}

TEST_F(MovementTest, SingleAxisLookModesTurnOnlyTheirOwnAxisAndFreezeABodysRotation) {
    struct Case {
        const char* what;
        int axes;
        glm::vec3 axis; // the one axis the stick turns about, after the start rotation
        float degrees;
    };
    // Any value other than the first two turns the vertical way, like MouseY.
    const Case cases[] = {{"MouseX", 1, {0, 1, 0}, 5.0f},
                          {"MouseY", 2, {-1, 0, 0}, 5.0f},
                          {"other value", 7, {-1, 0, 0}, 5.0f}};
    auto& stick = *Object("LookJoystick").GetComponent<engine::Joystick>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& object = Current().CreateObject("Looker");
        object.transform().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3{0, 1, 0}));
        auto& body = object.AddComponent<engine::Rigidbody>();
        auto& look = object.AddComponent<SmoothMouseLook>();
        look.axes = static_cast<SmoothMouseLook::RotationAxes>(c.axes);
        look.joystick = &stick;
        Advance(1.0f / 60.0f);
        EXPECT_TRUE(body.freezeRotation);
        const glm::quat original = object.transform().LocalRotation();
        // Both axes are pushed fully in each case, so a mode that also followed the other axis
        // would miss the expected rotation.
        stick.SetAxes(1.0f, 1.0f);
        Advance(1.0f / 60.0f);
        const glm::quat expected = original * glm::angleAxis(glm::radians(c.degrees), c.axis);
        EXPECT_GT(std::abs(glm::dot(object.transform().LocalRotation(), expected)), 0.99999f);
        // The stick belongs to the scene and serves the next case too, so it goes back to rest.
        // The last frame lets the destroyed object go before another is made.
        stick.SetAxes(0.0f, 0.0f);
        Current().Destroy(object);
        Advance(1.0f / 60.0f);
    }
}

TEST_F(MovementTest, TheCameraFollowsBehindAndLeftAtItsOwnHeight) {
    engine::GameObject* camera = Current().FindWithTag("MainCamera");
    const float height = camera->transform().Position().y;
    // This stick has length 1 and moves the hero on both x and z, so the camera has to follow on
    // each.
    move->SetAxes(0.6f, -0.8f);
    Advance(1.5f);
    const glm::vec3 h = hero->transform().Position();
    const glm::vec3 c = camera->transform().Position();
    EXPECT_NEAR(c.x, h.x - 1.0f, 1e-4f);
    EXPECT_NEAR(c.z, h.z - 11.5f, 1e-4f);
    EXPECT_FLOAT_EQ(c.y, height);
}

TEST_F(MovementTest, WallsStopTheHero) {
    move->SetAxes(0.0f, 1.0f);
    // Ten seconds at 4.2 units per second would be 42 units in the open, far beyond the bound of
    // 13.
    Advance(10.0f);
    EXPECT_LT(hero->transform().Position().z, 13.0f);
}

} // namespace
