/*
 * Collects triangles on the CPU and, on Flush, uploads them together and draws them run by run.
 * The drawing methods end in Quad or Triangle, which append vertices after Start has extended the
 * last run or opened a new one. Each vertex carries its offset from the shape's centre and the cut
 * (half size, radius, border), so shapes of different sizes share one draw call. Nothing is
 * sorted: call order is paint order. A Flush halfway empties the lists but keeps the counts of
 * pixels and draw calls, which Begin resets.
 */
#include "frontend/OverlayBatch.h"

#include "frontend/Shaders.h"
#include "frontend/TextureAtlas.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace frontend {

namespace {
// Sides of the polygon a disc or ring is drawn on.
constexpr int RoundSides = 32;
// How far past a cut edge the shader's soft rim can still show, in pixels (it fades over half a pixel).
constexpr float Rim = 1.0f;
constexpr float Pi = 3.14159265f;

// Clamps first, as a float beyond the byte's range can't be converted reliably, then rounds to
// nearest: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Half the cross product of two sides; the absolute value makes the winding irrelevant.
double Area(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    const glm::vec2 u = b - a;
    const glm::vec2 v = c - a;
    return static_cast<double>(std::abs(u.x * v.y - u.y * v.x)) * 0.5;
}
} // namespace

OverlayBatch::OverlayBatch(const GlFunctions& gl, TextureAtlas& atlas, bool es)
    : gl_(gl), atlas_(atlas), shapes_(gl), pictures_(gl) {
    std::string error;
    for (auto [program, fragment] : {std::pair{&shapes_, Shaders::OverlayShapeFragment()},
                                     std::pair{&pictures_, Shaders::OverlayPictureFragment()}}) {
        // The names stand in the order of attribute indices 0 to 4 set up below, since both
        // programs read the same vertex array.
        if (!program->Build(Shaders::OverlayVertex(), fragment, es,
                            {"aPosition", "aUv", "aColor", "aLocal", "aShape"}, error)) {
            // Thrown before the vertex array and buffer are made, because the destructor doesn't
            // run when the constructor throws.
            throw std::runtime_error(error);
        }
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
    // Normalized, so bytes 0 to 255 reach the shader as 0 to 1.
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
    runs_.clear();
    drawCalls_ = 0;
    covered_ = 0.0;
}

// Must run before the vertices are appended, since a new run begins at the current end of the
// list. Two shape quads and then a picture give the runs Shape from 0 with 12 vertices and Picture
// from 12 with 6.
void OverlayBatch::Start(Kind kind, std::size_t vertices) {
    if (runs_.empty() || runs_.back().kind != kind) {
        runs_.push_back({kind, vertices_.size(), 0});
    }
    runs_.back().count += vertices;
}

void OverlayBatch::Quad(Kind kind, const glm::vec2 corners[4], const glm::vec2& uvMin, const glm::vec2& uvMax,
                        const glm::vec4& color, const glm::vec2& halfSize, OverlayShape shape) {
    std::uint8_t rgba[4];
    for (int i = 0; i < 4; ++i) {
        rgba[i] = Channel(color[i]);
    }
    covered_ += Area(corners[0], corners[1], corners[2]) + Area(corners[0], corners[2], corners[3]);
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    // Offsets stay along the shape's own axes whatever the corners do, so a slanted Line is
    // measured along its length and width. Corners must therefore come in this same order.
    const glm::vec2 locals[4] = {-halfSize, {halfSize.x, -halfSize.y}, halfSize, {-halfSize.x, halfSize.y}};
    // The radius is held to half the shorter side: a 100 by 20 rect asking for 50 gets 10.
    const glm::vec4 cut{halfSize, std::min(shape.radius, std::min(halfSize.x, halfSize.y)), shape.border};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    Start(kind, 6);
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
    if (shape.border > 0.0f) {
        Frame(min, size, color, shape);
        return;
    }
    const AtlasRegion& white = atlas_.White();
    Quad(Kind::Shape, corners, white.uvMin, white.uvMax, color, size * 0.5f, shape);
}

void OverlayBatch::Circle(const glm::vec2& center, float radius, const glm::vec4& color, float border) {
    if (color.a <= 0.0f || radius <= 0.0f) {
        return;
    }
    Round(center, radius, color, border);
}

OverlayBatch::Cut OverlayBatch::MakeCut(const glm::vec2& center, const glm::vec4& color,
                                        const glm::vec4& shape) const {
    // Takes the middle of the white region for all vertices, so the sample stays the same however
    // the triangles stretch.
    const AtlasRegion& white = atlas_.White();
    return {center,
            (white.uvMin + white.uvMax) * 0.5f,
            {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)},
            shape};
}

// Works out the offset from the position itself, so pieces of a shape are cut just as the whole
// would be and join without a seam.
void OverlayBatch::Triangle(const Cut& cut, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    Start(Kind::Shape, 3);
    for (const glm::vec2& at : {a, b, c}) {
        vertices_.push_back({at,
                             cut.uv,
                             {cut.color[0], cut.color[1], cut.color[2], cut.color[3]},
                             at - cut.center,
                             cut.shape});
    }
    covered_ += Area(a, b, c);
}

void OverlayBatch::Band(const Cut& cut, const glm::vec2& min, const glm::vec2& max) {
    Triangle(cut, min, {max.x, min.y}, max);
    Triangle(cut, min, max, {min.x, max.y});
}

void OverlayBatch::Frame(const glm::vec2& min, const glm::vec2& size, const glm::vec4& color,
                         OverlayShape shape) {
    const glm::vec2 half = size * 0.5f;
    const float radius = std::min(shape.radius, std::min(half.x, half.y));
    // Inside a strip this thick from every side the shader cuts everything away: past the corners'
    // rounding, the distance to the nearest side is at least the thickness.
    const float thickness = std::max(radius, shape.border + Rim);
    const glm::vec2 max = min + size;
    // When opposite strips would meet, one quad does the job. With radius 8 and border 2 the
    // thickness is max(8, 2 + 1) = 8, so a 40 by 16 rect is drawn whole.
    if (thickness * 2.0f >= std::min(size.x, size.y)) {
        const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
        const AtlasRegion& white = atlas_.White();
        Quad(Kind::Shape, corners, white.uvMin, white.uvMax, color, half, shape);
        return;
    }
    const Cut cut = MakeCut(min + half, color, {half, radius, shape.border});
    // The top and bottom strips take the corners and the side strips fit between them. An overlap
    // would blend a see-through border twice.
    Band(cut, min, {max.x, min.y + thickness});
    Band(cut, {min.x, max.y - thickness}, max);
    Band(cut, {min.x, min.y + thickness}, {min.x + thickness, max.y - thickness});
    Band(cut, {max.x - thickness, min.y + thickness}, {max.x, max.y - thickness});
}

// A polygon's sides run nearer the centre than its corners, so the corners are pushed out by 1 /
// cos(Pi / 32) to bring the middle of each side to radius + Rim. For radius 10 they lie at about
// 11.05 and the sides at 11.
void OverlayBatch::Round(const glm::vec2& center, float radius, const glm::vec4& color, float border) {
    const Cut cut = MakeCut(center, color, {radius, radius, radius, border});
    // The polygon's sides lie a rim outside the circle; a ring's hole a rim inside its inner edge.
    const float outer = (radius + Rim) / std::cos(Pi / RoundSides);
    // Radius 10 with border 3 leaves a hole of 10 - 3 - 1 = 6. At zero or below, as for a filled
    // disc or a thick border, the loop draws a fan from the centre instead.
    const float inner = border > 0.0f ? radius - border - Rim : 0.0f;
    for (int side = 0; side < RoundSides; ++side) {
        const float from = 2.0f * Pi * static_cast<float>(side) / RoundSides;
        const float to = 2.0f * Pi * static_cast<float>(side + 1) / RoundSides;
        const glm::vec2 a{std::cos(from), std::sin(from)};
        const glm::vec2 b{std::cos(to), std::sin(to)};
        if (inner > 0.0f) {
            Triangle(cut, center + a * inner, center + a * outer, center + b * outer);
            Triangle(cut, center + a * inner, center + b * outer, center + b * inner);
        } else {
            Triangle(cut, center, center + a * outer, center + b * outer);
        }
    }
}

void OverlayBatch::Image(const glm::vec2& min, const glm::vec2& size, const AtlasRegion& region,
                         const glm::vec4& color) {
    if (color.a <= 0.0f) {
        return;
    }
    const glm::vec2 corners[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    Quad(Kind::Picture, corners, region.uvMin, region.uvMax, color, size * 0.5f, {});
}

void OverlayBatch::Line(const glm::vec2& from, const glm::vec2& to, float width, const glm::vec4& color) {
    const glm::vec2 along = to - from;
    const float length = glm::length(along);
    // Two equal points have no direction, and the division below would be by zero.
    if (length <= 0.0f) {
        return;
    }
    // The line's normal, half the width long: from (0, 0) to (10, 0) at width 4 it is (0, 2), so
    // the corners lie 2 to either side.
    const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width * 0.5f);
    const glm::vec2 corners[4] = {from + side, to + side, to - side, from - side};
    const AtlasRegion& white = atlas_.White();
    Quad(Kind::Shape, corners, white.uvMin, white.uvMax, color, {length * 0.5f, width * 0.5f}, {});
}

void OverlayBatch::Flush() {
    if (vertices_.empty()) {
        return;
    }
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    // Alpha has its own factors, so the target's alpha builds up as coverage instead of being
    // multiplied by the source alpha twice.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    atlas_.Bind(0);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    // Grows to twice the need, so a slowly growing overlay doesn't reallocate each frame; a
    // smaller one reuses the storage.
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    const glm::vec2 screen(screen_);
    // Uniforms belong to a program, so each gets its own uScreen. Shapes are bound last to agree
    // with the starting value of current below; swapped, a leading run of shapes would draw with
    // the picture program.
    pictures_.Use();
    gl_.Uniform1i(pictures_.Uniform("uAtlas"), 0);
    gl_.Uniform2f(pictures_.Uniform("uScreen"), screen.x, screen.y);
    shapes_.Use();
    gl_.Uniform2f(shapes_.Uniform("uScreen"), screen.x, screen.y);
    Kind current = Kind::Shape;
    for (const Run& run : runs_) {
        if (run.kind != current) {
            (run.kind == Kind::Picture ? pictures_ : shapes_).Use();
            current = run.kind;
        }
        gl_.DrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++drawCalls_;
    }
    vertices_.clear();
    runs_.clear();
}

void OverlayBatch::End() {
    Flush();
}

} // namespace frontend
