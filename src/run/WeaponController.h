#pragma once

#include "engine/Component.h"
#include "run/SpellHit.h"

#include <functional>

class MonsterManager;
class PlayerController;

// On the spell's hit volume: every monster it touches takes a hit, maybe two.
class WeaponController : public engine::Component {
public:
    PlayerController* controller = nullptr;
    // Told of every hit after it is dealt (effects and numbers; no rule listens).
    std::function<void(const SpellHit&)> onHit;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void DoDamage(MonsterManager& target);

private:
    bool Strike(MonsterManager& target, bool second);
};
