#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace frontend {

// A small square RGBA bitmap painted with anti-aliased shapes in unit coordinates ((0,0) top-left,
// (1,1) bottom-right); pictures of items and stations are drawn with it.
class IconCanvas {
public:
    explicit IconCanvas(int size);

    void Circle(const glm::vec2& center, float radius, const glm::vec4& color);
    void Ring(const glm::vec2& center, float radius, float width, const glm::vec4& color);
    void Ellipse(const glm::vec2& center, const glm::vec2& radii, const glm::vec4& color);
    void Box(const glm::vec2& min, const glm::vec2& max, float radius, const glm::vec4& color);
    // Any simple polygon, points in order.
    void Polygon(const std::vector<glm::vec2>& points, const glm::vec4& color);
    void Line(const glm::vec2& from, const glm::vec2& to, float width, const glm::vec4& color);

    int Size() const { return size_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

private:
    // Signed distance in unit coordinates, negative inside; painted over what is there.
    void Paint(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color,
               const std::function<float(const glm::vec2&)>& distance);

    int size_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace frontend
