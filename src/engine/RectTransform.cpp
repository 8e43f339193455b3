/*
 * Works out a widget's rectangle anew on each call from its nearest ancestor's, found the same
 * way, with the canvas size ending the chain.
 */
#include "engine/RectTransform.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace engine {

void RectTransform::Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size,
                          const glm::vec2& pivotPoint) {
    anchorMin = anchor;
    anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotPoint;
}

void RectTransform::Stretch(float margin) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0.0f, 0.0f};
    // The anchors span the whole parent, so this is a change in size: margin 10 gives -20, and a
    // parent 200 wide yields 180.
    sizeDelta = {-2.0f * margin, -2.0f * margin};
}

RectTransform* RectTransform::ParentRectTransform() const {
    const GameObject* parent = gameObject().Parent();
    // Starting at the parent keeps this component from being its own answer, which would make
    // CanvasRect recurse without end.
    return parent != nullptr ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* parent = ParentRectTransform()) {
        return parent->CanvasRect();
    }
    const glm::vec2 canvas = Canvas::Size();
    return {0.0f, 0.0f, canvas.x, canvas.y};
}

Rect RectTransform::CanvasRect() const {
    const Rect parent = ParentRect();
    const glm::vec2 areaMin = parent.Min() + anchorMin * parent.Size();
    const glm::vec2 areaMax = parent.Min() + anchorMax * parent.Size();
    const glm::vec2 size = (areaMax - areaMin) + sizeDelta;
    const glm::vec2 pivotPoint = areaMin + (areaMax - areaMin) * pivot + anchoredPosition;
    const glm::vec2 origin = pivotPoint - pivot * size;
    return {origin.x, origin.y, size.x, size.y};
}

} // namespace engine
