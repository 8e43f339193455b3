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
    const auto& player = GameManager::Player;
    if (!player) {
        return;
    }
    const int damage = player->Damage();
    const bool instaKill = player->InstaKill();
    const float reduction = player->MovementReduction();
    if (target.TakeDamage(damage, instaKill, reduction)) {
        if (controller != nullptr) {
            controller->ManageOnKillTalents();
        }
        return;
    }
    if (!player->DoubleShoot()) {
        return;
    }
    const int secondDamage = player->Damage();
    const bool secondInstaKill = player->InstaKill();
    const float secondReduction = player->MovementReduction();
    if (target.TakeDamage(secondDamage, secondInstaKill, secondReduction) && controller != nullptr) {
        controller->ManageOnKillTalents();
    }
}
