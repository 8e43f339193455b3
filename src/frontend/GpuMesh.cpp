/*
 * Copies a mesh's vertices and 16-bit indices into two GL buffers tied to one vertex array, draws
 * them as indexed triangles, and deletes the three GL objects on destruction. Every GL call goes
 * through the referenced function table, so that table must outlive the mesh.
 */
#include "frontend/GpuMesh.h"

#include <cstddef>

namespace frontend {

GpuMesh::GpuMesh(const GlFunctions& gl, const MeshData& data) : gl_(gl) {
    count_ = static_cast<GLsizei>(data.indices.size());
    gl_.GenVertexArrays(1, &vao_);
    gl_.BindVertexArray(vao_);
    gl_.GenBuffers(2, buffers_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                   data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be made while vao_ is bound; Draw()
    // binds only vao_ and gets its indices from it.
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)), data.indices.data(),
                   GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshData::Vertex));
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(MeshData::Vertex, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(MeshData::Vertex, normal)));
    // Unbound so that a later element buffer bind elsewhere cannot replace the one recorded in
    // vao_.
    gl_.BindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    gl_.DeleteBuffers(2, buffers_);
    gl_.DeleteVertexArrays(1, &vao_);
}

void GpuMesh::Draw() const {
    gl_.BindVertexArray(vao_);
    // With an element buffer bound, the last argument is a byte offset, so nullptr means the first
    // index.
    gl_.DrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_SHORT, nullptr);
}

} // namespace frontend
