#pragma once

#include "engine/StateMachineBehaviour.h"

#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
}

class MonsterManager;

// On a monster's walk state: turns it to the hero and walks it there at its own height, keeping a little
// apart from the other monsters.
class Walk : public engine::StateMachineBehaviour {
public:
    MonsterManager* manager = nullptr;
    engine::Rigidbody* rb = nullptr;
    glm::vec3 target{0.0f};
    glm::vec3 newPos{0.0f};

    void OnStateEnter(engine::Animator& animator) override;
    void OnStateUpdate(engine::Animator& animator) override;

private:
    // How far its own body reaches below and above where it stands.
    float below = 0.0f;
    float above = 0.0f;

    // The step that moves it out of the other live monsters it stands too close to, at most `most` long.
    glm::vec3 Separation(const glm::vec3& at, float most) const;
};
