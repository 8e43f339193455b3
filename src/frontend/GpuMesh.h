#pragma once

#include "frontend/GlFunctions.h"
#include "frontend/MeshData.h"

namespace frontend {

// A MeshData uploaded once into a vertex array (attribute 0 position, 1 normal).
class GpuMesh {
public:
    GpuMesh(const GlFunctions& gl, const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;

private:
    const GlFunctions& gl_;
    GLuint vao_ = 0;
    GLuint buffers_[2] = {0, 0};
    GLsizei count_ = 0;
};

} // namespace frontend
