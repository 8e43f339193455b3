#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace frontend {

// Triangles on the CPU: interleaved position and normal, counter-clockwise seen from outside.
struct MeshData {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
};

} // namespace frontend
