#pragma once

#include "platform/RandomSource.h"
#include "platform/SeededRandomSource.h"

#include <deque>

namespace platform {

// Replays queued values so a test can hit an exact case; once a queue runs dry the
// draws fall back to a seeded source.
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(std::uint64_t fallbackSeed = 1);

    void QueueInt(int value) { ints_.push_back(value); }
    void QueueFloat(float value) { floats_.push_back(value); }
    std::size_t PendingInts() const { return ints_.size(); }
    std::size_t PendingFloats() const { return floats_.size(); }

    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    SeededRandomSource fallback_;
};

} // namespace platform
