#pragma once

#include "frontend/GlFunctions.h"
#include "frontend/MeshData.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace frontend {

// Lit triangles of many objects, moved into the world on the CPU and uploaded once a frame, so the whole
// scene takes a few draw calls: a software renderer pays for every call on each of its threads, and a
// crypt has well over a hundred objects. Attributes: 0 position, 1 normal, 2 colour, 3 emissive.
class SceneBatch {
public:
    explicit SceneBatch(const GlFunctions& gl);
    ~SceneBatch();
    SceneBatch(const SceneBatch&) = delete;
    SceneBatch& operator=(const SceneBatch&) = delete;

    void Clear();
    // `mesh` moved by `matrix`; a mirroring matrix keeps its triangles facing out, and `twoSided` adds each
    // triangle once more facing the other way (for surfaces seen from both sides).
    void Add(const MeshData& mesh, const glm::mat4& matrix, const glm::vec4& color, float emissive,
             bool twoSided);
    // Indices added so far: where the next range starts.
    std::size_t Size() const { return indices_.size(); }
    // Uploads what was added; Draw then draws index range [first, last).
    void Upload();
    void Draw(std::size_t first, std::size_t last) const;

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec4 color;
        float emissive;
    };

    const GlFunctions& gl_;
    GLuint vao_ = 0;
    GLuint buffers_[2] = {0, 0};
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace frontend
