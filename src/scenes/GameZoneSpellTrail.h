#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>
#include <random>

namespace engine {
class Particles;
}

// Leaves a fading trail of sparks behind the flying bolt.
class GameZoneSpellTrail : public engine::Component {
public:
    engine::Particles* sparks = nullptr;
    glm::vec4 color{0.5f, 0.85f, 1.0f, 1.0f};
    // The bolt rests out of play below this height.
    float restBelow = -5.0f;
    int perFrame = 3;

    void LateUpdate() override;

private:
    std::minstd_rand random_{777u};
    glm::vec3 last_{0.0f};
    bool flying_ = false;
};
