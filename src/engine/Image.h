#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {

// A picture (by id; empty = plain rectangle) tinted by color, filling its RectTransform's rect.
// As a raycast target it stops pointer events from reaching what lies below.
class Image : public Component {
public:
    std::string sprite;
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
};

} // namespace engine
