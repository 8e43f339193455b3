#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace frontend {

// A rectangle of the overlay atlas: pixel size and texture coordinates, valid while the atlas keeps its
// generation.
struct AtlasRegion {
    glm::ivec2 size{0};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    std::uint32_t generation = 0;
};

} // namespace frontend
