/*
 * Maps between window pixels and canvas units, and walks the object tree for drawing and hit
 * testing. All conversions rest on Scale and Offset, which are computed from the current screen
 * size on each call, so a resize needs no update here. CollectDrawOrder and HitTest share one
 * walk, which keeps what is drawn on top and what is hit first in agreement.
 */
#include "engine/Canvas.h"

#include "engine/Button.h"
#include "engine/EngineState.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Joystick.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"

#include <algorithm>

namespace engine {

namespace {

// One enabled component that qualifies is enough. A button counts even when it is not
// interactable, so it still blocks the widgets beneath it.
bool IsHitTarget(const GameObject& object) {
    for (const auto& component : object.Components()) {
        Component* raw = component.get();
        if (!raw->enabled) {
            continue;
        }
        if (ComponentKind::As<Button>(raw) || ComponentKind::As<Toggle>(raw) ||
            ComponentKind::As<Joystick>(raw) || ComponentKind::As<Slider>(raw)) {
            return true;
        }
        if (auto* image = ComponentKind::As<Image>(raw); image != nullptr && image->raycastTarget) {
            return true;
        }
        if (auto* label = ComponentKind::As<Label>(raw); label != nullptr && label->raycastTarget) {
            return true;
        }
    }
    return false;
}

// Visits a parent before its children, so children land on top. An inactive object ends the walk
// for its whole subtree.
template <typename Visit> void WalkActive(GameObject& object, const Visit& visit) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    visit(object);
    for (GameObject* child : object.Children()) {
        WalkActive(*child, visit);
    }
}

template <typename Visit> void WalkScene(const Scene& scene, const Visit& visit) {
    for (const auto& object : scene.Objects()) {
        // Starts at roots only; children are reached through their parents, and visiting them here
        // too would list them twice.
        if (object->Parent() == nullptr) {
            WalkActive(*object, visit);
        }
    }
}

} // namespace

void Canvas::SetScaleMode(CanvasScaleMode mode) {
    EngineState::Get().scaleMode = mode;
}

CanvasScaleMode Canvas::ScaleMode() {
    return EngineState::Get().scaleMode;
}

float Canvas::Scale() {
    // The smaller ratio keeps the whole reference area visible: a 1920 x 1200 window gives
    // min(1.5, 1.67) = 1.5.
    return std::min(static_cast<float>(Screen::Width()) / ReferenceWidth,
                    static_cast<float>(Screen::Height()) / ReferenceHeight);
}

glm::vec2 Canvas::Size() {
    if (ScaleMode() == CanvasScaleMode::Fit) {
        return {ReferenceWidth, ReferenceHeight};
    }
    // In the 1920 x 1200 window this gives 1280 x 800, so the extra height becomes usable canvas.
    return Screen::Size() / Scale();
}

glm::vec2 Canvas::Offset() {
    if (ScaleMode() == CanvasScaleMode::Expand) {
        return {0.0f, 0.0f};
    }
    // Half of what the scaled reference area leaves free: 1920 x 1200 leaves 120 pixels of height,
    // so the offset is (0, 60).
    return (Screen::Size() - glm::vec2(ReferenceWidth, ReferenceHeight) * Scale()) * 0.5f;
}

glm::vec2 Canvas::WindowToCanvas(const glm::vec2& windowPoint) {
    // The exact reverse of CanvasToWindow: the offset is in window pixels, so it comes off before
    // the division.
    return (windowPoint - Offset()) / Scale();
}

glm::vec2 Canvas::CanvasToWindow(const glm::vec2& canvasPoint) {
    return canvasPoint * Scale() + Offset();
}

Rect Canvas::CanvasToWindow(const Rect& canvasRect) {
    const glm::vec2 origin = CanvasToWindow(canvasRect.Min());
    const float scale = Scale();
    return {origin.x, origin.y, canvasRect.width * scale, canvasRect.height * scale};
}

void Canvas::CollectDrawOrder(const Scene& scene, std::vector<RectTransform*>& out) {
    // Clearing first lets a caller reuse one vector from frame to frame.
    out.clear();
    WalkScene(scene, [&](GameObject& object) {
        if (auto* rect = object.GetComponent<RectTransform>(); rect != nullptr && rect->enabled) {
            out.push_back(rect);
        }
    });
}

GameObject* Canvas::HitTest(const Scene& scene, const glm::vec2& canvasPoint) {
    GameObject* topmost = nullptr;
    WalkScene(scene, [&](GameObject& object) {
        const auto* rect = object.GetComponent<RectTransform>();
        if (rect != nullptr && IsHitTarget(object) && rect->CanvasRect().Contains(canvasPoint)) {
            // The walk runs back to front, so each later match replaces the earlier one and the
            // last is the topmost.
            topmost = &object;
        }
    });
    return topmost;
}

} // namespace engine
