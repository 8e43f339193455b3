/*
 * Plays a controller's states on a game object: it picks transitions, moves the state time on,
 * fires timed events and poses transforms from key frames. Evaluate drives one frame through Bind,
 * TryTransition or the first Enter, Advance, the behaviours' updates and ApplyTracks. Events and
 * behaviours may call back into Play in the middle of this. Every Enter therefore raises
 * generation_, and code that has called out compares it with the value it noted before and stops
 * if it differs.
 */
#include "engine/Animator.h"

#include "engine/GameObject.h"
#include "platform/Log.h"

#include <algorithm>

namespace engine {

namespace {

// CurrentState returns a reference, so the empty name needs an object that outlives the call.
const std::string NoState;

// Needs at least one key, and keys in ascending time. Times outside the range hold the first or
// last key. Between keys at 0.0 and 0.5, a time of 0.2 gives alpha 0.4: positions blend linearly,
// rotations along the arc.
TransformKey Sample(const std::vector<TransformKey>& keys, float time) {
    if (time <= keys.front().time) {
        return keys.front();
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const TransformKey& next = keys[i];
        if (time <= next.time) {
            const TransformKey& previous = keys[i - 1];
            const float span = next.time - previous.time;
            const float alpha = span > 0.0f ? (time - previous.time) / span : 1.0f;
            return {time, glm::mix(previous.position, next.position, alpha),
                    glm::slerp(previous.rotation, next.rotation, alpha)};
        }
    }
    return keys.back();
}

} // namespace

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    // insert reports true only for a new key, so a problem met every frame is logged once. warned_
    // is mutable because const queries warn too.
    if (warned_.insert(key).second) {
        platform::Log::Warning("Animator on '" + gameObject().name + "': " + message);
    }
}

bool Animator::Known(const std::string& name, bool isTrigger) const {
    if (controller == nullptr) {
        WarnOnce("controller", "no controller");
        return false;
    }
    const bool known = isTrigger ? controller->HasTrigger(name) : controller->HasFloat(name);
    if (!known) {
        WarnOnce(name,
                 std::string(isTrigger ? "no trigger" : "no float parameter") + " named '" + name + "'");
    }
    return known;
}

void Animator::SetTrigger(const std::string& trigger) {
    if (Known(trigger, true)) {
        // A set holds no counts: setting a trigger twice before it is taken still allows one
        // transition.
        triggersSet_.insert(trigger);
    }
}

void Animator::ResetTrigger(const std::string& trigger) {
    triggersSet_.erase(trigger);
}

bool Animator::IsTriggerSet(const std::string& trigger) const {
    return triggersSet_.count(trigger) > 0;
}

void Animator::SetFloat(const std::string& parameter, float value) {
    if (Known(parameter, false)) {
        floats_[parameter] = value;
    }
}

// A value set on this animator comes first, then the controller's preset, then 0.
float Animator::GetFloat(const std::string& parameter) const {
    if (const auto found = floats_.find(parameter); found != floats_.end()) {
        return found->second;
    }
    if (!Known(parameter, false)) {
        return 0.0f;
    }
    const auto preset = controller->floats.find(parameter);
    return preset != controller->floats.end() ? preset->second : 0.0f;
}

const AnimatorState* Animator::State() const {
    if (bound_ == nullptr || state_ < 0 || static_cast<std::size_t>(state_) >= bound_->states.size()) {
        return nullptr;
    }
    return &bound_->states[static_cast<std::size_t>(state_)];
}

const std::string& Animator::CurrentState() const {
    const AnimatorState* state = State();
    return state != nullptr ? state->name : NoState;
}

bool Animator::IsInState(const std::string& stateName) const {
    return CurrentState() == stateName;
}

float Animator::NormalizedTime() const {
    const AnimatorState* state = State();
    return state != nullptr && state->length > 0.0f ? stateTime_ / state->length : 0.0f;
}

// Cheap when the controller is unchanged. For a new one it makes fresh behaviour instances and
// sets state_ to -1, which makes Evaluate enter the default state.
bool Animator::Bind() {
    if (controller == nullptr) {
        return false;
    }
    if (bound_ == controller) {
        return true;
    }
    bound_ = controller;
    state_ = -1;
    floats_.clear();
    behaviours_.clear();
    for (const AnimatorState& state : bound_->states) {
        // Adds an entry even for a state without behaviours, because behaviours_ is indexed by
        // state number.
        auto& made = behaviours_.emplace_back();
        for (const auto& factory : state.behaviours) {
            if (factory) {
                made.push_back(factory());
            }
        }
    }
    return true;
}

void Animator::Play(const std::string& stateName) {
    if (!Bind()) {
        WarnOnce("controller", "no controller");
        return;
    }
    const int index = bound_->StateIndex(stateName);
    if (index < 0) {
        WarnOnce("state:" + stateName, "no state named '" + stateName + "'");
        return;
    }
    Enter(index);
}

// Exit behaviours run while state_ still names the old state, so they can query it. The new
// state's time, flags and start poses are all in place before its enter behaviours run.
void Animator::Enter(int stateIndex) {
    if (State() != nullptr) {
        for (auto& behaviour : behaviours_[static_cast<std::size_t>(state_)]) {
            behaviour->OnStateExit(*this);
        }
    }
    state_ = stateIndex;
    stateTime_ = 0.0f;
    reachedEnd_ = false;
    justEntered_ = true;
    // Comparing state numbers would miss a state that is entered again; the counter doesn't.
    ++generation_;
    const AnimatorState& state = *State();
    // One slot per track, so indices match in ApplyTracks. The poses are taken before OnStateEnter
    // can move anything.
    startPoses_.assign(state.tracks.size(), TransformKey{});
    for (std::size_t i = 0; i < state.tracks.size(); ++i) {
        const TransformTrack& track = state.tracks[i];
        const GameObject* target = track.target.empty() ? &gameObject() : gameObject().Find(track.target);
        if (target != nullptr) {
            startPoses_[i] = {0.0f, target->transform().LocalPosition(), target->transform().LocalRotation()};
        }
    }
    const std::uint64_t entered = generation_;
    for (auto& behaviour : behaviours_[static_cast<std::size_t>(state_)]) {
        behaviour->OnStateEnter(*this);
        // This behaviour has moved the animator on; the remaining ones belong to a state already
        // left.
        if (generation_ != entered) {
            return;
        }
    }
}

bool Animator::Applies(const AnimatorTransition& transition) const {
    // A transition without trigger, end or condition never applies; otherwise all_of over no
    // conditions would be true and it would be taken every frame.
    if (transition.trigger.empty() && !transition.atEnd && transition.conditions.empty()) {
        return false;
    }
    if (!transition.trigger.empty() && triggersSet_.count(transition.trigger) == 0) {
        return false;
    }
    if (transition.atEnd && !reachedEnd_) {
        return false;
    }
    return std::all_of(
        transition.conditions.begin(), transition.conditions.end(), [&](const AnimatorCondition& c) {
            const float value = GetFloat(c.parameter);
            // Both comparisons are strict, so a value equal to the threshold meets neither mode.
            return c.mode == AnimatorCondition::Mode::Greater ? value > c.threshold : value < c.threshold;
        });
}

bool Animator::TryTransition() {
    const std::string& current = CurrentState();
    for (const bool anyState : {true, false}) {
        for (const AnimatorTransition& transition : bound_->transitions) {
            if (transition.from.empty() != anyState || (!anyState && transition.from != current) ||
                !Applies(transition)) {
                continue;
            }
            const int target = bound_->StateIndex(transition.to);
            if (target < 0) {
                // Skipped before the trigger is consumed, so a later transition can still take it.
                WarnOnce("state:" + transition.to,
                         "a transition leads to a missing state '" + transition.to + "'");
                continue;
            }
            // Without this check, an any-state transition whose condition stays true would restart
            // its own target every frame. A transition listed for the state itself may lead back
            // to it.
            if (anyState && !transition.canTransitionToSelf && target == state_) {
                continue;
            }
            // Consumed before Enter, so a behaviour that sets the same trigger again during Enter
            // doesn't lose it.
            if (!transition.trigger.empty()) {
                triggersSet_.erase(transition.trigger);
            }
            Enter(target);
            return true;
        }
    }
    return false;
}

// The window excludes its start unless inclusiveStart is set. With frames 0.1 to 0.2 and 0.2 to
// 0.3, an event at 0.2 fires in the first only.
void Animator::FireEvents(float from, float to, bool inclusiveStart) {
    const std::uint64_t generation = generation_;
    for (const AnimationEvent& event : State()->events) {
        const bool after = inclusiveStart ? event.time >= from : event.time > from;
        if (after && event.time <= to) {
            gameObject().CallOperation(event.operation);
            // An event that changed the state ends this state's frame.
            if (generation_ != generation) {
                return;
            }
        }
    }
}

void Animator::Advance(float deltaSeconds) {
    const AnimatorState& state = *State();
    const std::uint64_t generation = generation_;
    // Never negative, so a negative speed holds the state still rather than playing it backwards.
    const float step = std::max(0.0f, deltaSeconds * speed * state.speed);
    float from = stateTime_;
    float to = stateTime_ + step;
    bool inclusive = justEntered_;
    justEntered_ = false;
    if (!state.loop || state.length <= 0.0f) {
        // Once the time rests at the length, from equals to and the window is empty, so end events
        // don't repeat. A state without length stays at 0 and counts as ended at once.
        to = state.length > 0.0f ? std::min(to, state.length) : 0.0f;
        // Stored before the events fire; storing it afterwards would overwrite the 0 that Enter
        // sets when an event changes the state.
        stateTime_ = to;
        reachedEnd_ = reachedEnd_ || to >= state.length;
        FireEvents(from, to, inclusive);
        return;
    }
    // A long frame may run several laps; each lap fires the events again.
    while (to >= state.length) {
        FireEvents(from, state.length, inclusive);
        if (generation_ != generation) {
            return;
        }
        reachedEnd_ = true;
        to -= state.length;
        from = 0.0f;
        inclusive = true;
    }
    stateTime_ = to;
    FireEvents(from, to, inclusive);
}

void Animator::ApplyTracks() {
    const AnimatorState& state = *State();
    for (std::size_t i = 0; i < state.tracks.size(); ++i) {
        const TransformTrack& track = state.tracks[i];
        GameObject* target = track.target.empty() ? &gameObject() : gameObject().Find(track.target);
        if (target == nullptr) {
            WarnOnce("track:" + track.target, "no child '" + track.target + "' for a key-frame track");
            continue;
        }
        std::vector<TransformKey> keys;
        if (track.startFromCurrent) {
            // The pose from entry becomes the key at time 0, so the track blends from wherever the
            // object stood towards its own first key.
            keys.push_back(startPoses_[i]);
        }
        keys.insert(keys.end(), track.keys.begin(), track.keys.end());
        if (keys.empty()) {
            continue;
        }
        const TransformKey pose = Sample(keys, stateTime_);
        if (track.animatePosition) {
            target->transform().SetLocalPosition(pose.position);
        }
        if (track.animateRotation) {
            target->transform().SetLocalRotation(pose.rotation);
        }
    }
}

void Animator::Evaluate(float deltaSeconds) {
    if (!Bind()) {
        return;
    }
    if (State() == nullptr) {
        const AnimatorState* initial = bound_->DefaultState();
        if (initial == nullptr) {
            WarnOnce("default", "the controller has no default state");
            return;
        }
        // The first frame enters the default state without trying transitions; triggers set
        // earlier wait for the next frame.
        Enter(bound_->StateIndex(initial->name));
    } else {
        TryTransition();
    }
    // Noted after this frame's own transition, so only changes made by events or behaviours cut
    // the frame short.
    const std::uint64_t generation = generation_;
    Advance(deltaSeconds);
    if (generation_ != generation || State() == nullptr) {
        return;
    }
    for (auto& behaviour : behaviours_[static_cast<std::size_t>(state_)]) {
        behaviour->OnStateUpdate(*this);
        if (generation_ != generation) {
            return;
        }
    }
    ApplyTracks();
}

} // namespace engine
