#pragma once

#include <string>

namespace engine {

// A float parameter compared with a threshold, an extra condition of a transition.
struct AnimatorCondition {
    enum class Mode { Greater, Less };
    std::string parameter;
    Mode mode = Mode::Greater;
    float threshold = 0.0f;
};

} // namespace engine
