#pragma once

#include "engine/Component.h"
#include "engine/TextAlignment.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {

// A text in its RectTransform's rect; UTF-8.
class Label : public Component {
public:
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 24.0f; // canvas units
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    bool raycastTarget = false;
    // A dark rim around the glyphs, for text floating over the scene.
    bool outline = false;
};

} // namespace engine
