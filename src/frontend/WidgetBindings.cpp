/*
 * Answers, from the scene as it stands, which button or stick an action or role drives and which
 * controls the focus ring may move among. Nothing is kept between calls: each one walks the canvas
 * draw order or the scene's sticks afresh. Buttons and controls share one filter, a hit test at
 * the widget's own centre that must lead back to it. ScanControls applies it, noting the panel
 * each control is on and the topmost such panel; Focusable and OpenPanel both build on that scan,
 * so they agree on what is open.
 */
#include "frontend/WidgetBindings.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Joystick.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace frontend {

namespace {

// When actionWhileShown is set, the button answers for its action only while that object is active
// in the hierarchy.
bool Carries(const engine::Button& button, PlayerAction action) {
    if (button.action != action || !button.interactable || !button.enabled) {
        return false;
    }
    return button.actionWhileShown == nullptr || button.actionWhileShown->ActiveInHierarchy();
}

// The first component found decides: an object with a disabled Button is no control, even if it
// also has a Toggle.
bool Control(const engine::GameObject& object) {
    if (const auto* button = object.GetComponent<engine::Button>()) {
        return button->interactable && button->enabled;
    }
    if (const auto* toggle = object.GetComponent<engine::Toggle>()) {
        return toggle->interactable && toggle->enabled;
    }
    const auto* slider = object.GetComponent<engine::Slider>();
    return slider != nullptr && slider->interactable && slider->enabled;
}

// The outermost picture a tap stops on that holds the control: the panel it sits on (null: on none).
const engine::GameObject* PanelOf(const engine::GameObject& control) {
    const engine::GameObject* panel = nullptr;
    // Starts at the parent, so a control's own Image never counts as its panel, and runs to the
    // root, so the last match, the outermost, wins.
    for (const engine::GameObject* up = control.Parent(); up != nullptr; up = up->Parent()) {
        const auto* image = up->GetComponent<engine::Image>();
        if (image != nullptr && image->enabled && image->raycastTarget) {
            panel = up;
        }
    }
    return panel;
}

// A button on no panel that leaves the open one: back, close, or one that closes just that panel.
bool Leaves(const engine::GameObject& control, const engine::GameObject& panel) {
    const auto* button = control.GetComponent<engine::Button>();
    if (button == nullptr) {
        return false;
    }
    return button->action == PlayerAction::Back || button->action == PlayerAction::Close ||
           button->actionWhileShown == &panel;
}

// Needs a RectTransform on each object, which holds for lists taken from the canvas draw order.
void ReadingOrder(std::vector<engine::GameObject*>& controls) {
    const auto corner = [](const engine::GameObject* control) {
        return control->GetComponent<engine::RectTransform>()->CanvasRect().Min();
    };
    // Heights are compared exactly: (300, 10) comes before (20, 10.5), but after (20, 10). Equal
    // corners keep their draw order.
    std::stable_sort(controls.begin(), controls.end(), [&](const auto* a, const auto* b) {
        const glm::vec2 ca = corner(a);
        const glm::vec2 cb = corner(b);
        return ca.y != cb.y ? ca.y < cb.y : ca.x < cb.x;
    });
}

} // namespace

engine::GameObject* WidgetBindings::ButtonFor(const engine::Scene& scene, PlayerAction action) {
    if (action == PlayerAction::None) {
        return nullptr;
    }
    std::vector<engine::RectTransform*> order;
    engine::Canvas::CollectDrawOrder(scene, order);
    // Walked from the back, so among several buttons with the action the one drawn last is tried
    // first.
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
    // Takes the first match in the scene's own listing; whether a tap could reach the stick is not
    // asked here.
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
    // The hit may be a child of the widget, so its ancestors are searched too. Something else
    // covering the centre, or no hit, ends in false.
    for (; hit != nullptr; hit = hit->Parent()) {
        if (hit == &widget) {
            return true;
        }
    }
    return false;
}

namespace {

struct Found {
    engine::GameObject* control;
    const engine::GameObject* panel;
    int at;
};

// The controls a tap could reach, in draw order with the panel each is on, and the topmost open panel.
struct Scan {
    std::vector<Found> found;
    std::unordered_map<const engine::GameObject*, int> drawn;
    const engine::GameObject* top = nullptr;
};

Scan ScanControls(const engine::Scene& scene) {
    Scan scan;
    // While the move stick can be touched the scan stays empty, so there is neither focus nor an
    // open panel. A stick covered at its centre does not count, and the controls over it can be
    // focused.
    if (const engine::Joystick* stick = WidgetBindings::MoveStick(scene);
        stick != nullptr && WidgetBindings::Reachable(scene, stick->gameObject())) {
        return scan;
    }
    std::vector<engine::RectTransform*> order;
    engine::Canvas::CollectDrawOrder(scene, order);
    // All positions are noted before the second pass, which compares panels by them; a higher
    // index is drawn later, further in front.
    for (std::size_t i = 0; i < order.size(); ++i) {
        scan.drawn[&order[i]->gameObject()] = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        engine::GameObject& object = order[i]->gameObject();
        if (!Control(object) || !WidgetBindings::Reachable(scene, object)) {
            continue;
        }
        const engine::GameObject* panel = PanelOf(object);
        scan.found.push_back({&object, panel, static_cast<int>(i)});
        // Only panels holding a reachable control compete: with two at positions 4 and 20, the one
        // at 20 becomes top whichever is met first.
        if (panel != nullptr && (scan.top == nullptr || scan.drawn[panel] > scan.drawn[scan.top])) {
            scan.top = panel;
        }
    }
    return scan;
}

} // namespace

std::vector<engine::GameObject*> WidgetBindings::Focusable(const engine::Scene& scene) {
    Scan scan = ScanControls(scene);
    const engine::GameObject* top = scan.top;
    std::vector<engine::GameObject*> onPanel;
    std::vector<engine::GameObject*> others;
    for (const Found& each : scan.found) {
        // With top at position 20, a control on no panel is kept at 25, and at 5 only if Leaves
        // accepts it; controls on other panels are dropped. With no top, each found control has a
        // null panel and goes to others.
        if (each.panel == top && top != nullptr) {
            onPanel.push_back(each.control);
        } else if (each.panel == nullptr &&
                   (top == nullptr || each.at > scan.drawn[top] || Leaves(*each.control, *top))) {
            others.push_back(each.control);
        }
    }
    ReadingOrder(onPanel);
    ReadingOrder(others);
    onPanel.insert(onPanel.end(), others.begin(), others.end());
    return onPanel;
}

const engine::GameObject* WidgetBindings::OpenPanel(const engine::Scene& scene) {
    return ScanControls(scene).top;
}

} // namespace frontend
