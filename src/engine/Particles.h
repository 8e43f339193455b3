#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// Glowing specks in world space (sparks, trails): each flies, slows and fades over its life. The front
// end draws every cloud of the scene in one batch, as dots that face the camera and add light.
class Particles : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec4 color;
        float size;
        float age;
        float life;
    };

    // Pulls on every speck (metres per second squared) and the share of speed kept each second.
    glm::vec3 gravity{0.0f, -6.0f, 0.0f};
    float drag = 0.25f;
    // The oldest specks give way once this many are alive.
    std::size_t capacity = 400;

    void Emit(const glm::vec3& position, const glm::vec3& velocity, const glm::vec4& color, float size,
              float life);
    // Advances by `seconds`: moves, ages and drops the specks whose life is over.
    void Advance(float seconds);
    void Update() override;

    const std::vector<Particle>& Alive() const { return particles_; }
    // 1 when a speck is new, 0 at the end of its life.
    static float Fade(const Particle& particle);

private:
    std::vector<Particle> particles_;
};

} // namespace engine
