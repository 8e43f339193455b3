#pragma once

namespace engine {

class Animator;

// Game code attached to an animator state; each animator gets its own instance per state.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/) {}
    // Every frame the animator is in the state, the frame of entry included (after OnStateEnter).
    virtual void OnStateUpdate(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

} // namespace engine
