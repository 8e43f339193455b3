#pragma once

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/SceneLists.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Runs an AnimatorController on its object in the frame's animator phase:
//   1. the first time, enter the default state; afterwards, take the first transition that applies
//      (any-state ones first, then the current state's, each in list order): exit behaviours, enter the
//      new state at time 0, enter behaviours; it consumes its trigger; at most one transition per frame.
//      An end-of-state transition fires in the frame after the state time reached the length;
//   2. the state time advances by dt x speed; events whose time was passed fire (an event at 0 fires on
//      entry; a looping state fires them again every lap; a non-looping state holds at its length);
//   3. OnStateUpdate of the state's behaviours; key frames set the transforms.
// An event or behaviour that changes the state ends the old state's part of the frame.
// A trigger that no transition takes stays set until one takes it or ResetTrigger clears it.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;

    // Unknown names warn once per animator and are ignored.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const;
    void SetFloat(const std::string& parameter, float value);
    float GetFloat(const std::string& parameter) const;

    // Empty before the first animator phase (or without a controller).
    const std::string& CurrentState() const;
    bool IsInState(const std::string& stateName) const;
    // Seconds into the current state, and the same as a fraction of its length.
    float StateTime() const { return stateTime_; }
    float NormalizedTime() const;
    // Jumps to a state now, as a transition would (behaviours and events included).
    void Play(const std::string& stateName);

    // Called by the scene once per frame.
    void Evaluate(float deltaSeconds);

private:
    bool Bind();
    void Enter(int stateIndex);
    bool TryTransition();
    bool Applies(const AnimatorTransition& transition) const;
    void Advance(float deltaSeconds);
    void FireEvents(float from, float to, bool inclusiveStart);
    void ApplyTracks();
    bool Known(const std::string& name, bool isTrigger) const;
    void WarnOnce(const std::string& key, const std::string& message) const;
    const AnimatorState* State() const;

    int state_ = -1;
    float stateTime_ = 0.0f;
    bool reachedEnd_ = false;
    bool justEntered_ = false;
    std::uint64_t generation_ = 0;
    std::set<std::string> triggersSet_;
    std::map<std::string, float> floats_;
    mutable std::set<std::string> warned_;
    // One instance of each behaviour per state, made when the controller is bound.
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    std::vector<TransformKey> startPoses_;
    std::shared_ptr<const AnimatorController> bound_;
    void Join(SceneLists& lists) override { lists.Add(*this); }
};

} // namespace engine
