/*
 * Forwards button presses to the hero's components. Start looks them up once on the object tagged
 * Player, and a press whose component was not found does nothing.
 */
#include "run/playerResourcesManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "run/PlayerController.h"
#include "run/playerAttack.h"

void playerResourcesManager::Start() {
    if (engine::GameObject* hero = scene().FindWithTag("Player")) {
        player = hero->GetComponent<PlayerController>();
        // The leading colons pick the class, since the member of the same name hides it here.
        playerAttack = hero->GetComponent<::playerAttack>();
    }
}

void playerResourcesManager::Shoot() {
    if (playerAttack != nullptr) {
        playerAttack->Hit();
    }
}

void playerResourcesManager::UseHealthPotion() {
    if (player != nullptr) {
        player->UseHealthPotion();
    }
}

void playerResourcesManager::UseManaPotion() {
    if (player != nullptr) {
        player->UseManaPotion();
    }
}
