/*
 * Measures the colours in one part of a read-back RGBA frame. Mean, Share and Spread walk their
 * rect through Each, which clips it to the image and passes every remaining pixel to a callback;
 * with no pixel left they return zero.
 */
#include "FrameImage.h"

#include <algorithm>

// A position outside reads the nearest edge pixel, so the image must hold at least one. Rows lie
// one after another at four bytes a pixel: in an image 10 wide, (2, 1) starts at byte 48.
glm::vec3 FrameImage::At(int x, int y) const {
    x = std::clamp(x, 0, size.x - 1);
    y = std::clamp(y, 0, size.y - 1);
    const std::uint8_t* p = &rgba[static_cast<std::size_t>(y * size.x + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

namespace {
// The right and bottom edges are exclusive: a rect from x = -5 with width 10 visits columns 0 to
// 4.
template <typename F> void Each(const FrameImage& image, const engine::Rect& rect, F visit) {
    const int x0 = std::max(0, static_cast<int>(rect.x));
    const int y0 = std::max(0, static_cast<int>(rect.y));
    const int x1 = std::min(image.size.x, static_cast<int>(rect.x + rect.width));
    const int y1 = std::min(image.size.y, static_cast<int>(rect.y + rect.height));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            visit(image.At(x, y));
        }
    }
}
} // namespace

glm::vec3 FrameImage::Mean(const engine::Rect& rect) const {
    glm::vec3 sum{0.0f};
    int count = 0;
    Each(*this, rect, [&](const glm::vec3& c) {
        sum += c;
        ++count;
    });
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

float FrameImage::Share(const engine::Rect& rect, const std::function<bool(const glm::vec3&)>& test) const {
    int hits = 0;
    int count = 0;
    Each(*this, rect, [&](const glm::vec3& c) {
        hits += test(c) ? 1 : 0;
        ++count;
    });
    return count > 0 ? static_cast<float>(hits) / static_cast<float>(count) : 0.0f;
}

float FrameImage::Spread(const engine::Rect& rect) const {
    const glm::vec3 mean = Mean(rect);
    float sum = 0.0f;
    int count = 0;
    Each(*this, rect, [&](const glm::vec3& c) {
        sum += glm::length(c - mean);
        ++count;
    });
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}
