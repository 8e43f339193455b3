/*
 * Starts a cast by setting the animator's trigger and charging the cost through PlayerController.
 * Hit tests IsAttacking but does not set it: the attack and idle state behaviours raise and lower
 * it as the animator changes state, and AttackEnd clears it too.
 */
#include "run/playerAttack.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "run/PlayerController.h"

using Assets::Scriptts::Models::GameManager;

void playerAttack::Awake() {
    controller = gameObject().GetComponent<PlayerController>();
    anim = gameObject().GetComponent<engine::Animator>();
    RegisterOperation("AttackEnd", [this] { AttackEnd(); });
}

void playerAttack::Hit() {
    const auto& player = GameManager::Player;
    if (!player || !player->IsAlive || IsAttacking) {
        return;
    }
    if (player->CurrentMana < player->SpellManaCost()) {
        // Free shots do not help here: the warning comes first.
        if (engine::GameObject* ui = scene().FindWithTag("UI")) {
            if (auto* notice = ui->GetComponent<engine::Animator>()) {
                notice->SetTrigger("lowMana");
            }
        }
        return;
    }
    if (anim != nullptr) {
        anim->SetTrigger("Attack");
    }
    if (controller != nullptr) {
        // WasteMana takes a free shot instead of mana while one is left.
        controller->WasteMana();
    }
}

void playerAttack::AttackEnd() {
    IsAttacking = false;
}
