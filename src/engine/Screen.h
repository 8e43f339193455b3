#pragma once

#include <glm/glm.hpp>

namespace engine {

// The window size in pixels, set by the front end (1280 x 720 until then).
class Screen {
public:
    // Non-positive sizes warn and are ignored.
    static void SetSize(int width, int height);
    static int Width();
    static int Height();
    static glm::vec2 Size();
};

} // namespace engine
