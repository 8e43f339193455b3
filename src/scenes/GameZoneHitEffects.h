#pragma once

#include "engine/Component.h"
#include "run/SpellHit.h"

#include <glm/glm.hpp>
#include <random>

namespace engine {
class Particles;
}

class GameZoneCameraShake;
class GameZoneDamageNumbers;

// What a spell hit looks like: a burst of sparks where it met the monster, its damage floating up, and
// for a critical, an insta-kill or the double shot a bigger, differently coloured show.
class GameZoneHitEffects : public engine::Component {
public:
    engine::Particles* sparks = nullptr;
    GameZoneDamageNumbers* numbers = nullptr;
    GameZoneCameraShake* shake = nullptr;

    void Show(const SpellHit& hit);
    // A burst of `count` sparks of `color` flying out from `at`.
    void Burst(const glm::vec3& at, const glm::vec4& color, int count, float speed);

private:
    // Its own generator: the look of a hit must never draw from the game's rolls.
    std::minstd_rand random_{12345u};
};
