#pragma once

#include "engine/AnimatorState.h"
#include "engine/AnimatorTransition.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// An animation state machine as scene data, shared by every animator that uses it.
// Triggers are the ones named by transitions plus `triggers`; float parameters are `floats` (with their
// defaults) plus any named by a condition (default 0).
class AnimatorController {
public:
    std::string name;
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> triggers;
    std::map<std::string, float> floats;

    AnimatorState& AddState(const std::string& stateName, float length, bool loop);
    AnimatorController& AddTransition(const std::string& from, const std::string& to,
                                      const std::string& trigger);
    AnimatorController& AddAnyStateTransition(const std::string& to, const std::string& trigger);
    AnimatorController& AddEndTransition(const std::string& from, const std::string& to);

    const AnimatorState* FindState(const std::string& stateName) const;
    int StateIndex(const std::string& stateName) const; // -1 when missing
    const AnimatorState* DefaultState() const;
    bool HasTrigger(const std::string& trigger) const;
    bool HasFloat(const std::string& parameter) const;
};

} // namespace engine
