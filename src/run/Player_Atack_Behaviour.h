#pragma once

#include "engine/StateMachineBehaviour.h"

class playerAttack;

// On the hero's attack state: a cast is under way.
class Player_Atack_Behaviour : public engine::StateMachineBehaviour {
public:
    playerAttack* manager = nullptr;

    void OnStateEnter(engine::Animator& animator) override;
};
