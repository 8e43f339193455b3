/*
 * Builds the state and transition lists of an animation state machine and answers lookups on them.
 * The Add methods append without checking names, so a transition can be added before the states it
 * names. StateIndex does the search by name, FindState turns its index into a pointer, and
 * DefaultState builds on FindState. Nothing here advances a state or fires a trigger.
 */
#include "engine/AnimatorController.h"

#include <algorithm>

namespace engine {

// The returned reference points into the states vector, so finish setting up one state before
// adding the next: a later push may reallocate and leave it dangling.
AnimatorState& AnimatorController::AddState(const std::string& stateName, float length, bool loop) {
    AnimatorState state;
    state.name = stateName;
    state.length = length;
    state.loop = loop;
    states.push_back(std::move(state));
    return states.back();
}

AnimatorController& AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                                      const std::string& trigger) {
    AnimatorTransition transition;
    transition.from = from;
    transition.to = to;
    transition.trigger = trigger;
    transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(const std::string& to,
                                                              const std::string& trigger) {
    // The empty source name is what marks a transition as leaving any state.
    return AddTransition("", to, trigger);
}

AnimatorController& AnimatorController::AddEndTransition(const std::string& from, const std::string& to) {
    AnimatorTransition transition;
    transition.from = from;
    transition.to = to;
    // With no trigger named, reaching the end of the source state is the only requirement until
    // conditions are added.
    transition.atEnd = true;
    transitions.push_back(std::move(transition));
    return *this;
}

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    const int index = StateIndex(stateName);
    return index >= 0 ? &states[static_cast<std::size_t>(index)] : nullptr;
}

// With duplicate names the first one added wins, so later ones cannot be reached by name.
int AnimatorController::StateIndex(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const AnimatorState* AnimatorController::DefaultState() const {
    if (defaultState.empty()) {
        return states.empty() ? nullptr : &states.front();
    }
    // A default name that matches no state gives null; it does not fall back to the first state.
    return FindState(defaultState);
}

bool AnimatorController::HasTrigger(const std::string& trigger) const {
    return std::find(triggers.begin(), triggers.end(), trigger) != triggers.end() ||
           std::any_of(transitions.begin(), transitions.end(),
                       [&](const AnimatorTransition& transition) { return transition.trigger == trigger; });
}

bool AnimatorController::HasFloat(const std::string& parameter) const {
    if (floats.count(parameter) > 0) {
        return true;
    }
    // A parameter counts as known once a condition mentions it, even without an entry in floats.
    return std::any_of(transitions.begin(), transitions.end(), [&](const AnimatorTransition& transition) {
        return std::any_of(
            transition.conditions.begin(), transition.conditions.end(),
            [&](const AnimatorCondition& condition) { return condition.parameter == parameter; });
    });
}

} // namespace engine
