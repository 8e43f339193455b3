#include "frontend/OverlayBatch.h"

#include "frontend/Shaders.h"
#include "frontend/TextureAtlas.h"

#include <cstddef>
#include <stdexcept>

namespace frontend {

OverlayBatch::OverlayBatch(const GlFunctions& gl, TextureAtlas& atlas, bool es)
    : gl_(gl), atlas_(atlas), program_(gl) {
    std::string error;
    if (!program_.Build(Shaders::OverlayVertex(), Shaders::OverlayFragment(), es,
                        {"aPosition", "aUv", "aColor", "aLocal", "aShape"}, error)) {
        throw std::runtime_error(error);
    }
    gl_.GenVertexArrays(1, &vao_);
    gl_.GenBuffers(1, &vbo_);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [&](GLuint index, GLint count, GLenum type, GLboolean normalized, std::size_t offset) {
        gl_.EnableVertexAttribArray(index);
        gl_.VertexAttribPointer(index, count, type, normalized, stride,
                                reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    attribute(3, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, local));
    attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, shape));
    gl_.BindVertexArray(0);
}

OverlayBatch::~OverlayBatch() {
    gl_.DeleteBuffers(1, &vbo_);
    gl_.DeleteVertexArrays(1, &vao_);
}

void OverlayBatch::Begin(const glm::ivec2& screenSize) {
    screen_ = glm::max(screenSize, glm::ivec2(1));
    vertices_.clear();
    drawCalls_ = 0;
}

void OverlayBatch::Quad(const glm::vec2 corners[4], const glm::vec2& uvMin, const glm::vec2& uvMax,
                        const glm::vec4& color, const glm::vec2& halfSize, OverlayShape shape) {
    std::uint8_t rgba[4];
    for (int i = 0; i < 4; ++i) {
        rgba[i] = static_cast<std::uint8_t>(glm::clamp(color[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    const glm::vec2 locals[4] = {-halfSize, {halfSize.x, -halfSize.y}, halfSize, {-halfSize.x, halfSize.y}};
    const glm::vec4 cut{halfSize, std::min(shape.radius, std::min(halfSize.x, halfSize.y)), shape.border};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int index : order) {
        Vertex vertex{corners[index], uvs[index], {rgba[0], rgba[1], rgba[2], rgba[3]}, locals[index], cut};
        vertices_.push_back(vertex);
    }
}

void OverlayBatch::Rect(const glm::vec2& min, const glm::vec2& size, const glm::vec4& color,
                        OverlayShape shape) {
    if (color.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    const glm::vec2 corners[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    if (shape.border > 0.0f && shape.radius <= 0.0f) {
        shape.radius = 0.01f; // a border needs the distance cut
    }
    const AtlasRegion& white = atlas_.White();
    Quad(corners, white.uvMin, white.uvMax, color, size * 0.5f, shape);
}

void OverlayBatch::Circle(const glm::vec2& center, float radius, const glm::vec4& color, float border) {
    Rect(center - glm::vec2(radius), glm::vec2(radius * 2.0f), color, {radius, border});
}

void OverlayBatch::Image(const glm::vec2& min, const glm::vec2& size, const AtlasRegion& region,
                         const glm::vec4& color) {
    if (color.a <= 0.0f) {
        return;
    }
    const glm::vec2 corners[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    Quad(corners, region.uvMin, region.uvMax, color, size * 0.5f, {});
}

void OverlayBatch::Line(const glm::vec2& from, const glm::vec2& to, float width, const glm::vec4& color) {
    const glm::vec2 along = to - from;
    const float length = glm::length(along);
    if (length <= 0.0f) {
        return;
    }
    const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width * 0.5f);
    const glm::vec2 corners[4] = {from + side, to + side, to - side, from - side};
    const AtlasRegion& white = atlas_.White();
    Quad(corners, white.uvMin, white.uvMax, color, {length * 0.5f, width * 0.5f}, {});
}

void OverlayBatch::Flush() {
    if (vertices_.empty()) {
        return;
    }
    program_.Use();
    gl_.Uniform1i(program_.Uniform("uAtlas"), 0);
    gl_.Uniform2f(program_.Uniform("uScreen"), static_cast<float>(screen_.x), static_cast<float>(screen_.y));
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    atlas_.Bind(0);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

void OverlayBatch::End() {
    Flush();
}

} // namespace frontend
