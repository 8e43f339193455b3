#pragma once

#include "engine/Component.h"

namespace engine {
class Animator;
}

class PlayerController;

// Casts the hero's spell; refuses while the hero is dead or still attacking.
class playerAttack : public engine::Component {
public:
    engine::Animator* anim = nullptr;
    PlayerController* controller = nullptr;
    bool IsAttacking = false;

    void Awake() override;
    void Hit();
    void AttackEnd();
};
