/*
 * Rasterises shapes described by signed distance functions into a square RGBA buffer. Each shape
 * method hands Paint() a bounding box and a distance function; Paint() samples that function at
 * pixel centres, turns the distance into edge coverage and blends the colour over what is already
 * stored. Colour is kept unpremultiplied, and later shapes cover earlier ones, so the order of
 * calls shapes the picture.
 */
#include "frontend/IconCanvas.h"

#include <algorithm>
#include <cmath>

namespace frontend {

// The size must be positive, since Paint() divides by it. Zeroed pixels start out fully
// transparent.
IconCanvas::IconCanvas(int size)
    : size_(size), pixels_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0) {}

void IconCanvas::Paint(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color,
                       const std::function<float(const glm::vec2&)>& distance) {
    const float pixel = 1.0f / static_cast<float>(size_);
    const float side = static_cast<float>(size_);
    // The box grows by one pixel on each side to take in the soft edge, then is clamped to the
    // canvas, so a shape reaching outside is clipped. At size 64 a min.x of 0.5 starts at column
    // 31.
    const int x0 = std::max(0, static_cast<int>(std::floor((min.x - pixel) * side)));
    const int y0 = std::max(0, static_cast<int>(std::floor((min.y - pixel) * side)));
    const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil((max.x + pixel) * side)));
    const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil((max.y + pixel) * side)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 point{(static_cast<float>(x) + 0.5f) * pixel,
                                  (static_cast<float>(y) + 0.5f) * pixel};
            // The edge is one pixel wide: distance 0 gives coverage 0.5, half a pixel inside gives
            // 1 and half a pixel outside gives 0. The colour's alpha then scales it.
            const float coverage = std::clamp(0.5f - distance(point) / pixel, 0.0f, 1.0f) * color.a;
            // Besides saving work, this keeps alpha above zero for the division below.
            if (coverage <= 0.0f) {
                continue;
            }
            std::uint8_t* out = &pixels_[static_cast<std::size_t>(y * size_ + x) * 4];
            const float below = out[3] / 255.0f;
            // Source-over blending: coverage 0.5 over a stored alpha of 0.5 gives 0.75. The new
            // colour then weighs 0.5 and the old one 0.25, and dividing by 0.75 brings the mix
            // back to unpremultiplied form.
            const float alpha = coverage + below * (1.0f - coverage);
            for (int channel = 0; channel < 3; ++channel) {
                const float mixed =
                    (color[channel] * coverage + out[channel] / 255.0f * below * (1.0f - coverage)) / alpha;
                out[channel] = static_cast<std::uint8_t>(std::clamp(mixed, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
            out[3] = static_cast<std::uint8_t>(alpha * 255.0f + 0.5f);
        }
    }
}

void IconCanvas::Circle(const glm::vec2& center, float radius, const glm::vec4& color) {
    Paint(center - radius, center + radius, color,
          [=](const glm::vec2& p) { return glm::length(p - center) - radius; });
}

// The radius runs along the middle of the band: radius 0.26 with width 0.03 fills 0.245 to 0.275.
void IconCanvas::Ring(const glm::vec2& center, float radius, float width, const glm::vec4& color) {
    const float outer = radius + width * 0.5f;
    Paint(center - outer, center + outer, color,
          [=](const glm::vec2& p) { return std::abs(glm::length(p - center) - radius) - width * 0.5f; });
}

void IconCanvas::Ellipse(const glm::vec2& center, const glm::vec2& radii, const glm::vec4& color) {
    // Scaled circle distance: exact enough for the small eccentricities of icons.
    const float scale = std::min(radii.x, radii.y);
    Paint(center - radii, center + radii, color,
          [=](const glm::vec2& p) { return (glm::length((p - center) / radii) - 1.0f) * scale; });
}

void IconCanvas::Box(const glm::vec2& min, const glm::vec2& max, float radius, const glm::vec4& color) {
    const glm::vec2 center = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    Paint(min, max, color, [=](const glm::vec2& p) {
        // q is measured from a box shrunk by the radius. The first term is the distance outside
        // that inner box, the second the negative depth inside it, and subtracting the radius
        // grows it back with rounded corners. Radius 0 leaves them square.
        const glm::vec2 q = glm::abs(p - center) - half + glm::vec2(radius);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    });
}

void IconCanvas::Polygon(const std::vector<glm::vec2>& points, const glm::vec4& color) {
    if (points.size() < 3) {
        return;
    }
    glm::vec2 min = points.front();
    glm::vec2 max = points.front();
    for (const auto& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Paint(min, max, color, [&points](const glm::vec2& p) {
        // Squared distances are compared over all edges, so one square root at the end is enough.
        float nearest = glm::dot(p - points[0], p - points[0]);
        float sign = 1.0f;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
            const glm::vec2 edge = points[j] - points[i];
            const glm::vec2 w = p - points[i];
            const glm::vec2 b = w - edge * std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::dot(b, b));
            const bool c1 = p.y >= points[i].y;
            const bool c2 = p.y < points[j].y;
            const bool c3 = edge.x * w.y > edge.y * w.x;
            // An edge crossed by the horizontal line through p, on one side of p, flips the sign,
            // so an odd number of flips means inside. Comparing with >= at one end and < at the
            // other counts a corner shared by two edges once.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                sign = -sign;
            }
        }
        return sign * std::sqrt(nearest);
    });
}

void IconCanvas::Line(const glm::vec2& from, const glm::vec2& to, float width, const glm::vec4& color) {
    const float half = width * 0.5f;
    Paint(glm::min(from, to) - half, glm::max(from, to) + half, color, [=](const glm::vec2& p) {
        const glm::vec2 along = to - from;
        // The floor on the divisor lets from equal to: t becomes 0 and the line shrinks to a round
        // dot. Clamping t also gives longer lines round ends, reaching half the width past their
        // end points.
        const float t =
            std::clamp(glm::dot(p - from, along) / std::max(glm::dot(along, along), 1e-8f), 0.0f, 1.0f);
        return glm::length(p - from - along * t) - half;
    });
}

} // namespace frontend
