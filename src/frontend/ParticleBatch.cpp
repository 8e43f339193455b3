/*
 * Draws a scene's living particles as glowing dots, each a square of two triangles turned to the
 * camera. Draw rebuilds the vertices on every call and sends them in a single draw call. The light
 * is added up, so the order of the dots doesn't matter and nothing is sorted. After drawing,
 * culling and depth writes stay off and blending stays on, so later passes must set what they
 * need.
 */
#include "frontend/ParticleBatch.h"

#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Scene.h"

#include <array>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace frontend {

namespace {

const char* ParticleVertex() {
    return R"(
in vec3 aPosition;
in vec2 aCorner;
in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
}

// Brightness falls from the centre to nothing at distance 1, which hides the square's corners:
// halfway out d is 1 - 0.25 = 0.75, and squared about 0.56. Alpha is multiplied in here because
// the blending ignores it.
const char* ParticleFragment() {
    return R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = 1.0 - clamp(dot(vCorner, vCorner), 0.0, 1.0);
    fragColor = vec4(vColor.rgb * vColor.a * d * d, 0.0);
}
)";
}

} // namespace

ParticleBatch::ParticleBatch(const GlFunctions& gl, bool es) : gl_(gl), program_(gl) {
    std::string error;
    if (!program_.Build(ParticleVertex(), ParticleFragment(), es, {"aPosition", "aCorner", "aColor"},
                        error)) {
        throw std::runtime_error(error);
    }
    gl_.GenVertexArrays(1, &vao_);
    gl_.GenBuffers(1, &vbo_);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, color)));
    gl_.BindVertexArray(0);
}

ParticleBatch::~ParticleBatch() {
    gl_.DeleteBuffers(1, &vbo_);
    gl_.DeleteVertexArrays(1, &vao_);
}

void ParticleBatch::Draw(const engine::Scene& scene, const glm::mat4& viewProjection, const glm::mat4& view) {
    drawn_ = 0;
    vertices_.clear();
    // The eye's right and up in the world, so each dot faces it.
    const glm::vec3 right{view[0][0], view[1][0], view[2][0]};
    // The rows of the view's rotation are the camera's axes in the world. As glm indexes column
    // first, the second index stays fixed.
    const glm::vec3 up{view[0][1], view[1][1], view[2][1]};
    static constexpr std::array<glm::vec2, 6> corners{
        {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}};
    for (const engine::Particles* cloud : scene.FindObjectsOfType<engine::Particles>()) {
        for (const auto& particle : cloud->Alive()) {
            const float fade = engine::Particles::Fade(particle);
            const glm::vec4 color{glm::vec3(particle.color), particle.color.a * fade};
            // The dot shrinks as it fades: size 0.2 reaches 0.2 from its centre at fade 1 and 0.1
            // at fade 0.
            const float half = particle.size * (0.5f + 0.5f * fade);
            for (const glm::vec2& corner : corners) {
                vertices_.push_back(
                    {particle.position + (right * corner.x + up * corner.y) * half, corner, color});
            }
            ++drawn_;
        }
    }
    // Leaves before any GL state is touched.
    if (vertices_.empty()) {
        return;
    }
    program_.Use();
    gl_.UniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    gl_.Disable(GL_CULL_FACE);
    // With depth writes on, a near dot's whole square, clear corners included, could hide dots
    // drawn after it.
    gl_.DepthMask(GL_FALSE);
    gl_.Enable(GL_BLEND);
    // Adds colour to what is there and leaves the target's alpha alone.
    gl_.BlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    // Puts back the usual alpha blending, the same factors the overlay uses.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl_.BindVertexArray(0);
}

} // namespace frontend
