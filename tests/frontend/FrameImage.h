#pragma once

#include "engine/Rect.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

// A drawn frame read back for checks: colours as 0..1, rects in window pixels.
struct FrameImage {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;

    glm::vec3 At(int x, int y) const;
    glm::vec3 Mean(const engine::Rect& rect) const;
    // Share of the rect's pixels for which the test holds.
    float Share(const engine::Rect& rect, const std::function<bool(const glm::vec3&)>& test) const;
    // How much the pixels of the rect differ from their mean (0 for a flat area).
    float Spread(const engine::Rect& rect) const;
};
