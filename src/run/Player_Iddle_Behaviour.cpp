/*
 * Clears the busy mark on the hero's playerAttack when the animator enters this state, so casts
 * are accepted again.
 */
#include "run/Player_Iddle_Behaviour.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "run/playerAttack.h"

void Player_Iddle_Behaviour::OnStateEnter(engine::Animator& animator) {
    manager = animator.gameObject().GetComponent<playerAttack>();
    if (manager != nullptr) {
        manager->IsAttacking = false;
    }
}
