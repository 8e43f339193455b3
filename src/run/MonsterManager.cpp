/*
 * Carries one monster from spawn to removal. Spawn builds the Enemy record that the other methods
 * read, sizes the reach and counts the monster in. The trigger callbacks remember the player
 * within reach, and the registered operation "DoDamage" strikes that player. Hits come through
 * TakeDamage, which either slows a survivor or runs Die, where the monster is counted out, pays
 * loot and experience and is scheduled for removal.
 */
#include "run/MonsterManager.h"

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneLists.h"
#include "engine/Slider.h"
#include "engine/SphereCollider.h"
#include "model/GameManager.h"
#include "run/PlayerController.h"

#include <algorithm>

using Assets::Scriptts::Models::Enemy;
using Assets::Scriptts::Models::GameManager;

namespace {

// The corpse stays this long for its death animation.
constexpr float kRemovalDelay = 1.2f;

} // namespace

void MonsterManager::Join(engine::SceneLists& lists) {
    lists.Add(*this);
}

void MonsterManager::Start() {
    RegisterOperation("DoDamage", [this] { DoDamage(); });
    Spawn();
}

void MonsterManager::Spawn() {
    enemy = std::make_unique<Enemy>(monsterType);
    enemy->CurrentHealth = enemy->InitialHealth;
    if (engine::Slider* slider =
            HealthBar != nullptr ? HealthBar->GetComponentInChildren<engine::Slider>(true) : nullptr) {
        slider->maxValue = static_cast<float>(enemy->InitialHealth);
    }
    speedMovement = enemy->SpeedMovement;
    anim = gameObject().GetComponent<engine::Animator>();
    if (reach != nullptr) {
        reach->radius = enemy->Range;
    }
    // Balanced by the decrement in Die; CommonUI reads this count to tell whether the scene is
    // empty.
    ++GameManager::MonstersInScene;
    UpdateHealthBar();
}

void MonsterManager::Update() {
    // slowEnds means something only while slow is above zero. Full speed is taken afresh from the
    // enemy record, so no rounding builds up over repeated slowings.
    if (slow > 0.0f && scene().Elapsed() >= slowEnds) {
        slow = 0.0f;
        if (enemy) {
            speedMovement = enemy->SpeedMovement;
        }
    }
}

void MonsterManager::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) {
        return;
    }
    player = other.gameObject().GetComponent<PlayerController>();
    if (anim != nullptr) {
        anim->SetTrigger("Attack");
    }
}

void MonsterManager::OnTriggerExit(engine::Collider& other) {
    // A dead monster ignores the exit, so "Walk" is not triggered after "Death".
    if (!enemy || enemy->CurrentHealth <= 0 || !other.CompareTag("Player")) {
        return;
    }
    player = nullptr;
    if (anim != nullptr) {
        anim->SetTrigger("Walk");
    }
}

bool MonsterManager::TakeDamage(int amount, bool isInstaKill, float movementReduction) {
    // A corpse waiting for removal takes no more hits: it died once and paid out once.
    if (!enemy || enemy->CurrentHealth < 1) {
        return false;
    }
    isDead = false;
    if (isInstaKill) {
        // Taking exactly the remaining health brings it to 0, whatever amount was passed.
        amount = enemy->CurrentHealth;
    }
    // A negative amount leaves the health alone instead of healing, though the hit can still slow.
    // Health may drop below zero: 10 less 25 gives -15, which is why death is tested as a range.
    if (amount >= 0) {
        enemy->CurrentHealth -= amount;
    }
    UpdateHealthBar();
    if (enemy->CurrentHealth > 0) {
        Slow(movementReduction);
        return false;
    }
    isDead = true;
    Die();
    return true;
}

// With the default share of 0.4 a requested reduction of 0.8 is cut to 0.6, so a base speed of 5
// becomes 2.
void MonsterManager::Slow(float movementReduction) {
    if (movementReduction <= 0.0f || !enemy) {
        return;
    }
    // The latest hit decides the share and restarts the time; hits never add up.
    slow = std::min(movementReduction, 1.0f - slowestSpeedShare);
    slowEnds = scene().Elapsed() + static_cast<double>(slowSeconds);
    speedMovement = enemy->SpeedMovement * (1.0f - slow);
}

void MonsterManager::UpdateHealthBar() {
    if (!enemy || HealthBar == nullptr) {
        return;
    }
    if (auto* slider = HealthBar->GetComponentInChildren<engine::Slider>(true)) {
        slider->value = static_cast<float>(enemy->CurrentHealth);
    }
}

// Needs a spawned enemy and must run once per life: a second call would lower the count and pay
// out again. TakeDamage ensures this by refusing hits once health is below 1.
void MonsterManager::Die() {
    --GameManager::MonstersInScene;
    GenerateLoot();
    if (auto* hero = scene().FindObjectOfType<PlayerController>()) {
        hero->UpdateExp(enemy->Experience);
    }
    if (anim != nullptr) {
        anim->SetTrigger("Death");
    }
    scene().Destroy(gameObject(), kRemovalDelay);
}

void MonsterManager::GenerateLoot() {
    loot = enemy->GetLoot();
    for (const auto& drop : loot) {
        auto* row =
            GameManager::LootedInventory.FindFirst([&](const auto& entry) { return entry.Id == drop.Id; });
        // Drops only top up rows the looted inventory already holds; one without a row adds
        // nothing.
        if (row != nullptr) {
            row->Quantity += drop.Quantity;
        }
    }
}

void MonsterManager::DoDamage() {
    if (player != nullptr) {
        player->GetDamage(*this);
    }
}
