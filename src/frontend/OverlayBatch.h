#pragma once

#include "frontend/AtlasRegion.h"
#include "frontend/GlFunctions.h"
#include "frontend/OverlayShape.h"
#include "frontend/ShaderProgram.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace frontend {

class TextureAtlas;

// The 2D overlay: quads in window pixels (origin top-left) collected back to front and drawn in as few
// calls as possible, all from one atlas.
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

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        std::uint8_t color[4];
        glm::vec2 local;
        glm::vec4 shape;
    };
    void Quad(const glm::vec2 corners[4], const glm::vec2& uvMin, const glm::vec2& uvMax,
              const glm::vec4& color, const glm::vec2& halfSize, OverlayShape shape);

    const GlFunctions& gl_;
    TextureAtlas& atlas_;
    ShaderProgram program_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
    glm::ivec2 screen_{1};
    std::size_t drawCalls_ = 0;
};

} // namespace frontend
