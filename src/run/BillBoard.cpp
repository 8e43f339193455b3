/*
 * Aims the object at its own position plus the main camera's forward vector, so it turns parallel
 * to the view instead of towards the camera.
 */
#include "run/BillBoard.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void BillBoard::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || !engine::Application::Presented()) {
        return;
    }
    transform().LookAt(transform().Position() + camera->gameObject().transform().Forward());
}
