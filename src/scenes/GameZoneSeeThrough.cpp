#include "scenes/GameZoneSeeThrough.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "scenes/GameZoneOccluder.h"

#include <algorithm>
#include <array>

namespace {

// Does the segment from a to b pass through the box, given as the matrix that maps the unit cube onto it?
bool SegmentMeetsBox(const glm::vec3& a, const glm::vec3& b, const glm::mat4& box) {
    const glm::mat4 inverse = glm::inverse(box);
    const glm::vec3 from = glm::vec3(inverse * glm::vec4(a, 1.0f));
    const glm::vec3 to = glm::vec3(inverse * glm::vec4(b, 1.0f));
    const glm::vec3 direction = to - from;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-6f) {
            if (from[axis] < -0.5f || from[axis] > 0.5f) {
                return false;
            }
            continue;
        }
        float t0 = (-0.5f - from[axis]) / direction[axis];
        float t1 = (0.5f - from[axis]) / direction[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

} // namespace

bool GameZoneSeeThrough::Hides(const GameZoneOccluder& occluder) const {
    if (hero == nullptr || occluder.renderer == nullptr) {
        return false;
    }
    const glm::vec3 eye = transform().Position();
    const glm::vec3 at = hero->transform().Position();
    // The head, the middle and the knees: any of them hidden counts.
    const std::array<glm::vec3, 3> marks{at + glm::vec3{0.0f, 0.8f, 0.0f}, at,
                                         at - glm::vec3{0.0f, 0.5f, 0.0f}};
    const glm::mat4 box = occluder.renderer->DrawMatrix();
    return std::any_of(marks.begin(), marks.end(),
                       [&](const glm::vec3& mark) { return SegmentMeetsBox(eye, mark, box); });
}

void GameZoneSeeThrough::LateUpdate() {
    if (!engine::Application::Presented()) {
        return;
    }
    // The crypt's walls are built when it is shown, after the camera started.
    if (occluders_.empty()) {
        occluders_ = scene().FindObjectsOfType<GameZoneOccluder>();
    }
    const float blend = std::min(1.0f, fadeRate * engine::Time::DeltaTime());
    for (GameZoneOccluder* occluder : occluders_) {
        if (occluder->renderer == nullptr) {
            continue;
        }
        const float target = Hides(*occluder) ? fadedAlpha : occluder->solidAlpha;
        float& alpha = occluder->renderer->color.a;
        alpha += (target - alpha) * blend;
        // Snap home, so a solid wall goes back to the opaque pass.
        if (std::abs(alpha - occluder->solidAlpha) < 0.01f) {
            alpha = occluder->solidAlpha;
        }
    }
}
