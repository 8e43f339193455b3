#include "frontend/HandLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace frontend {

namespace {

bool ForOneHand(const engine::GameObject& object) {
    if (const auto* stick = object.GetComponent<engine::Joystick>()) {
        return stick->role != engine::StickRole::None;
    }
    if (const auto* button = object.GetComponent<engine::Button>()) {
        return button->action == engine::ControlAction::Cast ||
               button->action == engine::ControlAction::HealthPotion ||
               button->action == engine::ControlAction::ManaPotion;
    }
    return false;
}

void Mirror(engine::RectTransform& rect) {
    const float min = rect.anchorMin.x;
    rect.anchorMin.x = 1.0f - rect.anchorMax.x;
    rect.anchorMax.x = 1.0f - min;
    rect.pivot.x = 1.0f - rect.pivot.x;
    rect.anchoredPosition.x = -rect.anchoredPosition.x;
}

} // namespace

void HandLayout::Apply(engine::Scene& scene, bool leftHanded) {
    if (leftHanded == mirrored_) {
        return;
    }
    mirrored_ = leftHanded;
    for (const auto& object : scene.Objects()) {
        if (auto* rect = object->GetComponent<engine::RectTransform>();
            rect != nullptr && ForOneHand(*object)) {
            Mirror(*rect);
        }
    }
}

} // namespace frontend
