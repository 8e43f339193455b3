#pragma once

#include "engine/StateMachineBehaviour.h"

class playerAttack;

// On the hero's idle state: the hero may cast again.
class Player_Iddle_Behaviour : public engine::StateMachineBehaviour {
public:
    playerAttack* manager = nullptr;

    void OnStateEnter(engine::Animator& animator) override;
};
