#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A polyline through world points; `enabled` is its visibility.
class LineRenderer : public Component {
public:
    std::vector<glm::vec3> points;
    float width = 0.05f;
    glm::vec4 color{1.0f, 1.0f, 0.0f, 1.0f};

    void SetPositionCount(std::size_t count) { points.resize(count); }
    std::size_t PositionCount() const { return points.size(); }
    // Out of range warns and changes nothing.
    void SetPosition(std::size_t index, const glm::vec3& point);
    void SetPositions(const std::vector<glm::vec3>& newPoints) { points = newPoints; }
};

} // namespace engine
