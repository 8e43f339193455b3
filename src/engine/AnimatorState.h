/*
 * Describes one state as data: its timing, timed events, transform tracks and the behaviours to
 * create for it. The Add methods return the state itself, so calls can be chained on what
 * AnimatorController::AddState returns.
 */
#pragma once

#include "engine/AnimationEvent.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/TransformTrack.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One state of an animator controller.
struct AnimatorState {
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    std::string name;
    float length = 1.0f; // seconds
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
    std::vector<BehaviourFactory> behaviours;
    std::vector<TransformTrack> tracks;

    AnimatorState& AddEvent(float time, std::string operation) {
        events.push_back({time, std::move(operation)});
        return *this;
    }
    // Stores a factory, not an instance: each call of it makes a new T, so animators sharing the
    // controller need not share behaviour objects. T must be default constructible.
    template <typename T> AnimatorState& AddBehaviour() {
        behaviours.push_back([] { return std::make_unique<T>(); });
        return *this;
    }
    AnimatorState& AddTrack(TransformTrack track) {
        tracks.push_back(std::move(track));
        return *this;
    }
};

} // namespace engine
