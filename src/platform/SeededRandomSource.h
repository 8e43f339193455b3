#pragma once

#include "platform/RandomSource.h"

#include <cstdint>
#include <random>

namespace platform {

// The game's default source: a 64-bit Mersenne twister, so a seed replays a run exactly.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);
    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;

private:
    std::mt19937_64 engine_;
};

} // namespace platform
