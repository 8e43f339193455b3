#pragma once

#include "engine/Component.h"
#include "engine/PictureId.h"

#include <glm/glm.hpp>

namespace engine {

// A picture (by id; None = plain rectangle) tinted by color, filling its RectTransform's rect.
// As a raycast target it stops pointer events from reaching what lies below.
class Image : public Component {
public:
    PictureId picture = PictureId::None;
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    // False for pieces that tile into one surface, such as the screen edge's tint: square corners leave no
    // seams between them.
    bool roundCorners = true;
};

} // namespace engine
