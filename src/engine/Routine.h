#pragma once

#include <functional>
#include <vector>

namespace engine {

// A timed routine as data: steps that run in order, with waits between them.
//   StartRoutine(Routine().Do([&] { ... }).Wait(1.0f).Do([&] { ... }));
// Steps up to the first wait run at once inside StartRoutine; the rest run in the frame's timer phase.
class Routine {
public:
    struct Step {
        enum class Kind { Do, Wait, WaitUntil };
        Kind kind = Kind::Do;
        std::function<void()> action;
        float seconds = 0.0f;
        std::function<bool()> condition;
    };

    Routine& Do(std::function<void()> action);
    // Resumes in the first later frame whose scene time has reached the wait's end; 0 seconds means the next
    // frame. A negative wait counts as 0.
    Routine& Wait(float seconds);
    // Checked once per frame in the timer phase, first in the frame after the wait begins.
    Routine& WaitUntil(std::function<bool()> condition);

    const std::vector<Step>& Steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

} // namespace engine
