/*
 * Follows an object by copying its x and z, less fixed offsets, each frame. Awake reads toFollow
 * once, so it has to be set by then; otherwise the camera stays where it is.
 */
#include "run/cameraMovement.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

constexpr float kLeftOffset = 1.0f;
constexpr float kBackOffset = 11.5f;

} // namespace

void cameraMovement::Awake() {
    target = toFollow != nullptr ? &toFollow->transform() : nullptr;
}

void cameraMovement::Update() {
    if (target == nullptr) {
        return;
    }
    const glm::vec3 followed = target->Position();
    const glm::vec3 own = transform().Position();
    transform().SetPosition({followed.x - kLeftOffset, own.y, followed.z - kBackOffset});
}
