#include "frontend/WidgetBindings.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"

#include <algorithm>

#include <vector>

namespace frontend {

namespace {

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
        if (button != nullptr && Carries(*button, action) && Reachable(scene, object)) {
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

namespace frontend {

bool WidgetBindings::Reachable(const engine::Scene& scene, const engine::GameObject& widget) {
    const auto* rect = widget.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    const engine::GameObject* hit = engine::Canvas::HitTest(scene, rect->CanvasRect().Center());
    for (; hit != nullptr; hit = hit->Parent()) {
        if (hit == &widget) {
            return true;
        }
    }
    return false;
}

std::vector<engine::Slider*> WidgetBindings::Sliders(const engine::Scene& scene) {
    std::vector<engine::Slider*> found;
    for (engine::Slider* slider : scene.FindObjectsOfType<engine::Slider>()) {
        if (slider->interactable && slider->IsActiveAndEnabled() && Reachable(scene, slider->gameObject())) {
            found.push_back(slider);
        }
    }
    const auto corner = [](const engine::Slider* slider) {
        const auto* rect = slider->gameObject().GetComponent<engine::RectTransform>();
        return rect != nullptr ? rect->CanvasRect().Min() : glm::vec2(0.0f);
    };
    std::stable_sort(found.begin(), found.end(), [&](const engine::Slider* a, const engine::Slider* b) {
        const glm::vec2 ca = corner(a);
        const glm::vec2 cb = corner(b);
        return ca.y != cb.y ? ca.y < cb.y : ca.x < cb.x;
    });
    return found;
}

} // namespace frontend
