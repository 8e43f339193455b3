/*
 * Checks the camera's look-up, projection and view matrix against the transform it sits on. The
 * scene holds a switched-off camera and an active one that looks at the origin, and the tests use
 * that known view to compare pixels, rays and axes. An unturned transform has forward along +z and
 * right along +x, while view space looks along -z.
 */
#include "EngineFixture.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;

namespace {

class CameraTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Load("View", [this](Scene& s) {
            // Made first and with the same tag, so a look-up that ignored the active flag could
            // return this one.
            GameObject& spare = s.CreateObject("spare");
            spare.tag = "MainCamera";
            spare.AddComponent<Camera>();
            spare.SetActive(false);
            GameObject& main = s.CreateObject("main");
            main.tag = "MainCamera";
            main.transform().SetLocalPosition({-1, 8, -11.5f});
            main.transform().LookAt({0, 0, 0});
            camera = &main.AddComponent<Camera>();
        });
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, MainIsTheActiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), camera);
}

// What the front end draws at a pixel and what a tap at that pixel hits must agree.
TEST_F(CameraTest, ProjectedPixelAndTapRayMeetAtThePoint) {
    const glm::vec2 screen(2400, 1080);
    for (const glm::vec3& point : {glm::vec3(0, 0, 0), glm::vec3(3, 1, 2), glm::vec3(-4, 0.5f, -3)}) {
        const glm::vec3 pixel = camera->WorldToScreenPoint(point, screen);
        ASSERT_GT(pixel.z, 0.0f);
        const Ray ray = camera->ScreenPointToRay(glm::vec2(pixel), screen);
        // With a direction of length 1 the dot product is the distance along the ray to the spot
        // nearest the point; if the ray goes through the point, that spot is the point itself.
        const glm::vec3 onRay = ray.Point(glm::dot(point - ray.origin, ray.direction));
        EXPECT_LT(glm::distance(onRay, point), 1e-3f);
    }
    const glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 0}, screen);
    EXPECT_NEAR(centre.x, 1200.0f, 0.01f);
    EXPECT_NEAR(centre.y, 540.0f, 0.01f);
}

TEST_F(CameraTest, ViewMatrixPutsTheLookedAtPointStraightAheadAlongMinusZ) {
    const glm::vec4 view = camera->ViewMatrix() * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(view.x, 0.0f, 1e-4f);
    EXPECT_NEAR(view.y, 0.0f, 1e-4f);
    EXPECT_NEAR(view.z, -glm::length(glm::vec3(-1, 8, -11.5f)), 1e-4f);
    // Right of the camera stays right on screen.
    const Transform& t = camera->transform();
    // Five ahead and one to the right in the world must become x = 1 and z = -5 in view space.
    const glm::vec4 right =
        camera->ViewMatrix() * glm::vec4(t.Position() + 5.0f * t.Forward() + t.Right(), 1);
    EXPECT_NEAR(right.x, 1.0f, 1e-4f);
    EXPECT_NEAR(right.z, -5.0f, 1e-4f);
}

TEST_F(CameraTest, LookAtAndForwardFollowTheYawConvention) {
    Transform& t = camera->transform();
    t.SetLocalPosition({0, 0, 0});
    t.LookAt({1, 0, 0});
    EXPECT_NEAR(glm::distance(t.Forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    const glm::quat yaw = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // q and -q are the same turn, so the sign of the dot product is dropped.
    EXPECT_NEAR(glm::abs(glm::dot(t.Rotation(), yaw)), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(t.Right(), glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
}

} // namespace
