#pragma once

#include <string>

namespace engine {

// At `time` seconds into its state, calls the named operation on the animator's object.
struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
};

} // namespace engine
