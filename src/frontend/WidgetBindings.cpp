#include "frontend/WidgetBindings.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

#include <vector>

namespace frontend {

namespace {

bool ReachableAt(const engine::Scene& scene, const engine::GameObject& button) {
    const auto* rect = button.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    const engine::GameObject* hit = engine::Canvas::HitTest(scene, rect->CanvasRect().Center());
    for (; hit != nullptr; hit = hit->Parent()) {
        if (hit == &button) {
            return true;
        }
    }
    return false;
}

bool Carries(const engine::Button& button, PlayerAction action) {
    if (button.action != action || !button.interactable || !button.enabled) {
        return false;
    }
    return button.actionWhileShown == nullptr || button.actionWhileShown->ActiveInHierarchy();
}

} // namespace

engine::GameObject* WidgetBindings::ButtonFor(const engine::Scene& scene, PlayerAction action) {
    if (action == PlayerAction::None) {
        return nullptr;
    }
    std::vector<engine::RectTransform*> order;
    engine::Canvas::CollectDrawOrder(scene, order);
    for (auto at = order.rbegin(); at != order.rend(); ++at) {
        engine::GameObject& object = (*at)->gameObject();
        const auto* button = object.GetComponent<engine::Button>();
        if (button != nullptr && Carries(*button, action) && ReachableAt(scene, object)) {
            return &object;
        }
    }
    return nullptr;
}

engine::Joystick* WidgetBindings::StickFor(const engine::Scene& scene, engine::StickRole role) {
    if (role == engine::StickRole::None) {
        return nullptr;
    }
    for (engine::Joystick* stick : scene.FindObjectsOfType<engine::Joystick>()) {
        if (stick->role == role && stick->IsActiveAndEnabled()) {
            return stick;
        }
    }
    return nullptr;
}

} // namespace frontend
