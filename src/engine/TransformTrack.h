#pragma once

#include "engine/TransformKey.h"

#include <string>
#include <vector>

namespace engine {

// Key frames for the local transform of the animator's object or of a child, interpolated linearly
// (rotations spherically) and held at the last key.
struct TransformTrack {
    // Empty: the animator's own object; otherwise a child path as GameObject::Find takes it.
    std::string target;
    bool animatePosition = true;
    bool animateRotation = true;
    // Take the pose the target has when the state is entered as an extra key at time 0, so a camera can fly
    // back from wherever it is.
    bool startFromCurrent = false;
    std::vector<TransformKey> keys;
};

} // namespace engine
