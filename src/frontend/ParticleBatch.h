#pragma once

#include "frontend/GlFunctions.h"
#include "frontend/ShaderProgram.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Scene;
}

namespace frontend {

// Every particle cloud of the scene as soft round dots facing the eye, added onto the picture in one
// draw call.
class ParticleBatch {
public:
    ParticleBatch(const GlFunctions& gl, bool es);
    ~ParticleBatch();
    ParticleBatch(const ParticleBatch&) = delete;
    ParticleBatch& operator=(const ParticleBatch&) = delete;

    // Expects depth testing on; leaves blending as it found the default (alpha).
    void Draw(const engine::Scene& scene, const glm::mat4& viewProjection, const glm::mat4& view);
    std::size_t Drawn() const { return drawn_; }

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 corner;
        glm::vec4 color;
    };

    const GlFunctions& gl_;
    ShaderProgram program_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
    std::size_t drawn_ = 0;
};

} // namespace frontend
