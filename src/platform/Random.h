#pragma once

#include "platform/RandomSource.h"

#include <cstdint>
#include <memory>

namespace platform {

// The one random generator of the game. Every draw goes through here.
class Random {
public:
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Real in [minInclusive, maxInclusive], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Real in [0, 1], both ends included.
    static float Value();

    static void Seed(std::uint64_t seed);
    // Replaces the source (a scripted one in tests); returns the previous one.
    static std::shared_ptr<RandomSource> SetSource(std::shared_ptr<RandomSource> source);
    static RandomSource& Source();
};

} // namespace platform
