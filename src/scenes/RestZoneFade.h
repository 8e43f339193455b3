#pragma once

#include "engine/StateMachineBehaviour.h"

// Darkens the transition overlay's picture with the state's progress, so leaving for a crypt fades out.
class RestZoneFade : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateUpdate(engine::Animator& animator) override;
};
