/*
 * Gathers world-space triangles in two CPU lists and draws ranges of them from one vertex and one
 * index buffer. A frame runs Clear, Add for each object, Upload, then Draw for each range, with
 * Size noted between groups to mark where ranges meet. Colour and glow are copied into every
 * vertex, so objects that differ in them can share a draw call.
 */
#include "frontend/SceneBatch.h"

#include <cstddef>
#include <glm/gtc/matrix_inverse.hpp>

namespace frontend {

// Needs a current context, and `gl` has to outlive the batch, which keeps a reference. The
// attribute pointers remember the buffer, not its storage, so Upload can resize it without setting
// them again.
SceneBatch::SceneBatch(const GlFunctions& gl) : gl_(gl) {
    gl_.GenVertexArrays(1, &vao_);
    gl_.BindVertexArray(vao_);
    gl_.GenBuffers(2, buffers_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, color)));
    gl_.EnableVertexAttribArray(3);
    gl_.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, emissive)));
    gl_.BindVertexArray(0);
}

SceneBatch::~SceneBatch() {
    gl_.DeleteBuffers(2, buffers_);
    gl_.DeleteVertexArrays(1, &vao_);
}

// Empties the CPU lists only; the GPU buffers hold the last upload until the next one.
void SceneBatch::Clear() {
    vertices_.clear();
    indices_.clear();
}

void SceneBatch::Add(const MeshData& mesh, const glm::mat4& matrix, const glm::vec4& color, float emissive,
                     bool twoSided) {
    const glm::mat3 linear(matrix);
    // Keeps normals square to the surface under uneven scaling: doubling x halves a normal's x.
    // The matrix has to be invertible, so no axis may be scaled to 0.
    const glm::mat3 normalMatrix = glm::inverseTranspose(linear);
    // Mesh indices count from 0 and are shifted past the vertices already here: with base 100,
    // triangle 0, 1, 2 becomes 100, 101, 102, or 100, 102, 101 when mirrored.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const MeshData::Vertex& vertex : mesh.vertices) {
        vertices_.push_back({glm::vec3(matrix * glm::vec4(vertex.position, 1.0f)),
                             normalMatrix * vertex.normal, color, emissive});
    }
    const bool mirrored = glm::determinant(linear) < 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = base + mesh.indices[i];
        const std::uint32_t b = base + mesh.indices[i + 1];
        const std::uint32_t c = base + mesh.indices[i + 2];
        if (mirrored) {
            indices_.insert(indices_.end(), {a, c, b});
        } else {
            indices_.insert(indices_.end(), {a, b, c});
        }
        // The reversed copy reuses the same three vertices, normals included, and costs only
        // indices.
        if (twoSided) {
            if (mirrored) {
                indices_.insert(indices_.end(), {a, b, c});
            } else {
                indices_.insert(indices_.end(), {a, c, b});
            }
        }
    }
}

void SceneBatch::Upload() {
    // The index buffer belongs to the vertex array bound when it is bound.
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                   vertices_.data(), GL_STREAM_DRAW);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                   indices_.data(), GL_STREAM_DRAW);
}

void SceneBatch::Draw(std::size_t first, std::size_t last) const {
    // An empty range is ordinary, for instance in a scene with nothing translucent.
    if (last <= first) {
        return;
    }
    gl_.BindVertexArray(vao_);
    // The last argument is a byte offset into the index buffer: range [36, 48) draws 12 indices
    // from byte 144.
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(last - first), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

} // namespace frontend
