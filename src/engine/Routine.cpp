/*
 * Builds a list of steps, each method appending one and returning the same routine so that calls
 * can be chained.
 */
#include "engine/Routine.h"

namespace engine {

Routine& Routine::Do(std::function<void()> action) {
    Step step;
    step.kind = Step::Kind::Do;
    step.action = std::move(action);
    steps_.push_back(std::move(step));
    return *this;
}

Routine& Routine::Wait(float seconds) {
    Step step;
    step.kind = Step::Kind::Wait;
    // Stored as given; a negative value is not corrected here.
    step.seconds = seconds;
    steps_.push_back(std::move(step));
    return *this;
}

Routine& Routine::WaitUntil(std::function<bool()> condition) {
    Step step;
    step.kind = Step::Kind::WaitUntil;
    step.condition = std::move(condition);
    steps_.push_back(std::move(step));
    return *this;
}

} // namespace engine
