#pragma once

#include "engine/CanvasScaleMode.h"
#include "engine/Rect.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class GameObject;
class RectTransform;
class Scene;

// The UI canvas: scaling to the window, draw order and hit testing.
// Draw order is depth first over the scene's root objects in creation order and then children in order:
// later siblings and deeper children are drawn on top, and hit testing takes the topmost first.
class Canvas {
public:
    static constexpr float ReferenceWidth = 1280.0f;
    static constexpr float ReferenceHeight = 720.0f;

    // Expand by default.
    static void SetScaleMode(CanvasScaleMode mode);
    static CanvasScaleMode ScaleMode();
    // Window pixels per canvas unit.
    static float Scale();
    // Canvas units of the whole area the canvas lays out in (1280 x 720 when fitting, larger when expanding).
    static glm::vec2 Size();
    // Window pixel of the canvas origin (non-zero only with the bars of Fit).
    static glm::vec2 Offset();
    static glm::vec2 WindowToCanvas(const glm::vec2& windowPoint);
    static glm::vec2 CanvasToWindow(const glm::vec2& canvasPoint);
    static Rect CanvasToWindow(const Rect& canvasRect);

    // Every active widget rect, back to front.
    static void CollectDrawOrder(const Scene& scene, std::vector<RectTransform*>& out);
    // The topmost active hit target under the point: an object with a RectTransform and a Button, Toggle,
    // Slider or Joystick, or an Image or Label whose raycastTarget is set. Null when none.
    static GameObject* HitTest(const Scene& scene, const glm::vec2& canvasPoint);
};

} // namespace engine
