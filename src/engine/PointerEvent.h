#pragma once

#include <glm/glm.hpp>

namespace engine {

// One queued pointer event, in window pixels.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int fingerId = 0;
    glm::vec2 windowPoint{0.0f};
};

} // namespace engine
