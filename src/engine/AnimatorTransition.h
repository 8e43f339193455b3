#pragma once

#include "engine/AnimatorCondition.h"

#include <string>
#include <vector>

namespace engine {

// A change of state, taken at once (no blending). It needs all of: its trigger set (when it names one),
// the end of the source state reached (when atEnd), and every condition true. A transition with none of
// the three never fires.
struct AnimatorTransition {
    // Empty: from any state.
    std::string from;
    std::string to;
    std::string trigger;
    bool atEnd = false;
    std::vector<AnimatorCondition> conditions;
    // Whether an any-state transition may re-enter the state it starts from.
    bool canTransitionToSelf = true;
};

} // namespace engine
