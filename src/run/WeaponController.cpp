/*
 * Turns the spell's contact with an active object tagged Monster into one or two hits. The trigger
 * passes the monster to DoDamage, and Strike deals each hit, hands kill rewards to the
 * PlayerController found among the parents at Start, and reports the result to onHit if a listener
 * is set.
 */
#include "run/WeaponController.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "run/MonsterManager.h"
#include "run/PlayerController.h"

using Assets::Scriptts::Models::GameManager;

void WeaponController::Start() {
    controller = gameObject().GetComponentInParent<PlayerController>();
}

void WeaponController::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag("Monster") || !object.ActiveInHierarchy()) {
        return;
    }
    if (auto* monster = object.GetComponent<MonsterManager>()) {
        DoDamage(*monster);
    }
}

void WeaponController::DoDamage(MonsterManager& target) {
    if (!GameManager::Player) {
        return;
    }
    // A monster killed by the first hit never takes the second, so its kill rewards are not paid
    // twice.
    if (Strike(target, false)) {
        return;
    }
    if (!GameManager::Player->DoubleShoot()) {
        return;
    }
    Strike(target, true);
}

// One hit with its own rolls; true when it killed.
bool WeaponController::Strike(MonsterManager& target, bool second) {
    const auto& player = GameManager::Player;
    const int damage = player->Damage();
    const bool instaKill = player->InstaKill();
    const float reduction = player->MovementReduction();
    const int healthBefore = target.enemy ? target.enemy->CurrentHealth : 0;
    const bool killed = target.TakeDamage(damage, instaKill, reduction);
    if (killed && controller != nullptr) {
        controller->ManageOnKillTalents();
    }
    if (onHit) {
        const int healthAfter = target.enemy ? target.enemy->CurrentHealth : 0;
        // The amount is the health really lost, with a missing enemy counted as zero. Damage above
        // the base marks a critical hit: 30 rolled on a base of 20.
        onHit(
            {&target, healthBefore - healthAfter, damage > player->BaseDamage(), instaKill, second, killed});
    }
    return killed;
}
