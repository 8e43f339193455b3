/*
 * Keeps a capped list of short-lived points that Emit appends to and that each Update moves, ages
 * and prunes through Advance.
 */
#include "engine/Particles.h"

#include "engine/Application.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Particles::Emit(const glm::vec3& position, const glm::vec3& velocity, const glm::vec4& color, float size,
                     float life) {
    if (life <= 0.0f || capacity == 0 || !Application::Presented()) {
        return;
    }
    // The list stays in emission order, so its front is the oldest speck.
    if (particles_.size() >= capacity) {
        particles_.erase(particles_.begin());
    }
    particles_.push_back({position, velocity, color, size, 0.0f, life});
}

void Particles::Advance(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    // Raising the share to the power of the step makes slowing independent of frame rate: with
    // 0.25, half a second keeps 0.5 of the speed, and two such steps keep 0.25.
    const float kept = std::pow(std::clamp(drag, 0.0f, 1.0f), seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Update() {
    Advance(Time::DeltaTime());
}

float Particles::Fade(const Particle& particle) {
    return particle.life > 0.0f ? std::clamp(1.0f - particle.age / particle.life, 0.0f, 1.0f) : 0.0f;
}

} // namespace engine
