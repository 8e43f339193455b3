#pragma once

namespace platform {

// Where the draws of Random come from; tests install a scripted one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Integer in [minInclusive, maxExclusive); callers guarantee max > min.
    virtual int NextInt(int minInclusive, int maxExclusive) = 0;
    // Real in [minInclusive, maxInclusive].
    virtual float NextFloat(float minInclusive, float maxInclusive) = 0;
};

} // namespace platform
