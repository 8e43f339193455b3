#pragma once

#include "engine/Component.h"
#include "model/Enemy.h"
#include "model/ItemDrop.h"
#include "model/List.h"
#include "model/MonsterTypes.h"

#include <memory>

namespace engine {
class Animator;
class GameObject;
class SphereCollider;
} // namespace engine

class PlayerController;

// One live monster: its statistics, reach, blows, hits taken, death and loot.
class MonsterManager : public engine::Component {
public:
    Assets::Scriptts::Models::MonsterTypes monsterType = Assets::Scriptts::Models::MonsterTypes::UndeadShield;
    float speedMovement = 0.0f;
    // Carries the health slider.
    engine::GameObject* HealthBar = nullptr;
    bool HasSpawned = false;
    std::unique_ptr<Assets::Scriptts::Models::Enemy> enemy;

    // The trigger sphere that is its reach; sized to the kind's Range at spawn.
    engine::SphereCollider* reach = nullptr;
    // A slowing hit lasts this long and never takes the walk below this share of its speed.
    float slowSeconds = 2.0f;
    float slowestSpeedShare = 0.4f;
    // Its body's radius, and the gap it keeps from other monsters while walking (0: none), so a crowd
    // spreads around the hero instead of stacking on one spot.
    float bodyRadius = 0.4f;
    float crowdSpacing = 0.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Spawn();
    // True when this call killed the monster.
    bool TakeDamage(int amount, bool isInstaKill, float movementReduction);
    void UpdateHealthBar();
    void Die();
    void GenerateLoot();
    void DoDamage();

    bool IsAlive() const { return enemy && enemy->CurrentHealth > 0; }
    // The slowing share currently applied to its walk (0 when none).
    float CurrentSlow() const { return slow; }

private:
    // The scene keeps its monsters in a list, so that looking for them needs no walk over every object.
    void Join(engine::SceneLists& lists) override;
    void Slow(float movementReduction);

    engine::Animator* anim = nullptr;
    bool isDead = false;
    Assets::Scriptts::Models::List<Assets::Scriptts::Models::ItemDrop> loot;
    PlayerController* player = nullptr;
    float slow = 0.0f;
    double slowEnds = 0.0;
};
