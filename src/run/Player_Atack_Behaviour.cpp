/*
 * Marks the hero's playerAttack as busy when the animator enters this state, so further casts are
 * refused.
 */
#include "run/Player_Atack_Behaviour.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "run/playerAttack.h"

void Player_Atack_Behaviour::OnStateEnter(engine::Animator& animator) {
    manager = animator.gameObject().GetComponent<playerAttack>();
    if (manager != nullptr) {
        manager->IsAttacking = true;
    }
}
