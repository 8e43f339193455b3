#include "frontend/WidgetBindings.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "frontend/IconPainter.h"

#include <map>
#include <string>
#include <vector>

namespace frontend {

namespace {

// Words in a button's name, most telling first; names are compared without case or punctuation.
const std::map<PlayerAction, std::vector<std::string>>& Words() {
    static const std::map<PlayerAction, std::vector<std::string>> words = {
        {PlayerAction::Cast, {"shoot", "cast", "attack", "spell", "fire"}},
        {PlayerAction::HealthPotion, {"healthpotion", "potionhealth", "hppotion", "btnhealth"}},
        {PlayerAction::ManaPotion, {"manapotion", "potionmana", "mppotion", "btnmana"}},
        {PlayerAction::Back, {"back", "return"}},
        {PlayerAction::Settings, {"settings", "config", "options"}},
        {PlayerAction::Close, {"close"}},
    };
    return words;
}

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

std::vector<engine::Joystick*> Sticks(const engine::Scene& scene) {
    std::vector<engine::Joystick*> sticks;
    for (engine::Joystick* stick : scene.FindObjectsOfType<engine::Joystick>()) {
        if (stick->IsActiveAndEnabled() &&
            stick->gameObject().GetComponent<engine::RectTransform>() != nullptr) {
            sticks.push_back(stick);
        }
    }
    return sticks;
}

float CenterX(const engine::Joystick& stick) {
    return stick.gameObject().GetComponent<engine::RectTransform>()->CanvasRect().Center().x;
}

} // namespace

engine::GameObject* WidgetBindings::ButtonFor(const engine::Scene& scene, PlayerAction action) {
    std::vector<engine::RectTransform*> order;
    engine::Canvas::CollectDrawOrder(scene, order);
    for (const std::string& word : Words().at(action)) {
        for (auto at = order.rbegin(); at != order.rend(); ++at) {
            engine::GameObject& object = (*at)->gameObject();
            const auto* button = object.GetComponent<engine::Button>();
            if (button == nullptr || !button->interactable || !button->enabled) {
                continue;
            }
            if (IconPainter::Normalize(object.name).find(word) != std::string::npos &&
                ReachableAt(scene, object)) {
                return &object;
            }
        }
    }
    return nullptr;
}

engine::Joystick* WidgetBindings::MoveStick(const engine::Scene& scene) {
    engine::Joystick* leftmost = nullptr;
    for (engine::Joystick* stick : Sticks(scene)) {
        if (leftmost == nullptr || CenterX(*stick) < CenterX(*leftmost)) {
            leftmost = stick;
        }
    }
    return leftmost;
}

engine::Joystick* WidgetBindings::LookStick(const engine::Scene& scene) {
    const auto sticks = Sticks(scene);
    if (sticks.size() < 2) {
        return nullptr;
    }
    engine::Joystick* rightmost = sticks.front();
    for (engine::Joystick* stick : sticks) {
        if (CenterX(*stick) > CenterX(*rightmost)) {
            rightmost = stick;
        }
    }
    return rightmost;
}

} // namespace frontend
