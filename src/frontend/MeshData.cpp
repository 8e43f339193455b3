/*
 * Adds four corners as triangles a-b-c and a-c-d over shared vertices; base is read before the
 * insert, so indices start at the new corners.
 */
#include "frontend/MeshData.h"

namespace frontend {

void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto base = static_cast<std::uint16_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(),
                   {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2), base,
                    static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
}

} // namespace frontend
