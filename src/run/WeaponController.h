#pragma once

#include "engine/Component.h"

class MonsterManager;
class PlayerController;

// On the spell's hit volume: every monster it touches takes a hit, maybe two.
class WeaponController : public engine::Component {
public:
    PlayerController* controller = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void DoDamage(MonsterManager& target);
};
