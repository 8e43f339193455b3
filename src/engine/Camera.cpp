/*
 * Converts between world space and window pixels for a perspective camera, and finds the main
 * camera of the active scene. ScreenPointToRay and WorldToScreenPoint are inverse views of the
 * same projection, so a change to the field of view, the aspect or the y flip must reach both.
 */
#include "engine/Camera.h"

#include "engine/EngineState.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Built from position and rotation only, so a scaled object does not distort the view.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // Our forward is +z, OpenGL's is -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint, const glm::vec2& screenSize) const {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    // Half the height of the view at distance 1 in front of the camera, which is why the local ray
    // below has z = 1.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float ndcX = screenSize.x > 0.0f ? 2.0f * screenPoint.x / screenSize.x - 1.0f : 0.0f;
    // Pixel y grows downwards and view y upwards, hence the flip: in a 720 high window y = 0 gives
    // 1, 360 gives 0 and 720 gives -1.
    const float ndcY = screenSize.y > 0.0f ? 1.0f - 2.0f * screenPoint.y / screenSize.y : 0.0f;
    const glm::vec3 local(ndcX * halfHeight * aspect, ndcY * halfHeight, 1.0f);
    return {transform().Position(), glm::normalize(transform().Rotation() * local)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint, const glm::vec2& screenSize) const {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const glm::vec4 clip = ProjectionMatrix(aspect) * ViewMatrix() * glm::vec4(worldPoint, 1.0f);
    const glm::vec3 local = glm::inverse(transform().Rotation()) * (worldPoint - transform().Position());
    // A w of zero means the point lies in the camera's own plane, where the division below has no
    // result. For points behind the camera z is negative and x and y come out mirrored, so check z
    // before using them.
    if (clip.w == 0.0f) {
        return {0.0f, 0.0f, local.z};
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * screenSize.x, (1.0f - ndc.y) * 0.5f * screenSize.y, local.z};
}

Camera* Camera::Main() {
    const Scene* scene = EngineState::ActiveScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (Camera* camera : scene->Cameras()) {
        if (camera->gameObject().ActiveInHierarchy() && camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace engine
