#pragma once

#include "frontend/AtlasRegion.h"
#include "frontend/GlFunctions.h"
#include "frontend/OverlayShape.h"
#include "frontend/ShaderProgram.h"

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace frontend {

class TextureAtlas;

// The 2D overlay: quads in window pixels (origin top-left) collected back to front and drawn in as few
// calls as possible, all from one atlas. Shapes and pictures take different programs, so the calls follow
// each change between the two.
class OverlayBatch {
public:
    OverlayBatch(const GlFunctions& gl, TextureAtlas& atlas, bool es);
    ~OverlayBatch();
    OverlayBatch(const OverlayBatch&) = delete;
    OverlayBatch& operator=(const OverlayBatch&) = delete;

    void Begin(const glm::ivec2& screenSize);
    void Rect(const glm::vec2& min, const glm::vec2& size, const glm::vec4& color, OverlayShape shape = {});
    void Circle(const glm::vec2& center, float radius, const glm::vec4& color, float border = 0.0f);
    void Image(const glm::vec2& min, const glm::vec2& size, const AtlasRegion& region,
               const glm::vec4& color);
    // A thick segment between two points.
    void Line(const glm::vec2& from, const glm::vec2& to, float width, const glm::vec4& color);
    // Draws what was collected so far (also before the atlas wipes regions in use).
    void Flush();
    void End();
    std::size_t DrawCalls() const { return drawCalls_; }
    // Window pixels the quads and shapes cover since Begin: the shader's work, overlaps counted.
    double CoveredPixels() const { return covered_; }

private:
    enum class Kind { Shape, Picture };
    // Vertices in a row drawn by one program.
    struct Run {
        Kind kind;
        std::size_t first;
        std::size_t count;
    };
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        std::uint8_t color[4];
        glm::vec2 local;
        glm::vec4 shape;
    };
    // A plain-coloured shape cut by distance from `center`, drawn over only the triangles given.
    struct Cut {
        glm::vec2 center;
        glm::vec2 uv;
        std::uint8_t color[4];
        glm::vec4 shape;
    };
    // Starts a run when the kind of what comes next changes.
    void Start(Kind kind, std::size_t vertices);
    void Quad(Kind kind, const glm::vec2 corners[4], const glm::vec2& uvMin, const glm::vec2& uvMax,
              const glm::vec4& color, const glm::vec2& halfSize, OverlayShape shape);
    Cut MakeCut(const glm::vec2& center, const glm::vec4& color, const glm::vec4& shape) const;
    void Triangle(const Cut& cut, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c);
    void Band(const Cut& cut, const glm::vec2& min, const glm::vec2& max);
    // A bordered rect as four strips along its sides; its middle would be cut away anyway.
    void Frame(const glm::vec2& min, const glm::vec2& size, const glm::vec4& color, OverlayShape shape);
    // A disc or ring as a polygon just outside the circle (and inside the hole), not the square around it.
    void Round(const glm::vec2& center, float radius, const glm::vec4& color, float border);

    const GlFunctions& gl_;
    TextureAtlas& atlas_;
    ShaderProgram shapes_;
    ShaderProgram pictures_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    glm::ivec2 screen_{1};
    std::size_t drawCalls_ = 0;
    double covered_ = 0.0;
};

} // namespace frontend
