#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"

#include <glm/glm.hpp>

namespace engine {

// Layout of a widget on the canvas (canvas units, origin top-left, y down). The rect is placed in the
// parent's rect, or in the whole canvas when no parent has a RectTransform:
//   anchors (fractions of the parent rect, (0,0) = top-left) span an area; the rect's size is that
//   area's size plus sizeDelta; its pivot (fraction of its own rect) sits at the anchored point of the
//   area plus anchoredPosition.
// With both anchors equal, sizeDelta is simply the size and anchoredPosition the offset from the anchor.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Fixed-size rect at one anchor point.
    void Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size,
               const glm::vec2& pivotPoint = {0.5f, 0.5f});
    // Fills the parent, inset by `margin` on every side.
    void Stretch(float margin = 0.0f);

    Rect CanvasRect() const;
    // The rect of the nearest RectTransform in the parents, or the whole canvas.
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;
};

} // namespace engine
