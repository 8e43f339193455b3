/*
 * Hands out queued values first in, first out, with separate queues for ints and floats, and draws
 * from the seeded fallback while the queue asked is empty.
 */
#include "platform/ScriptedRandomSource.h"

namespace platform {

ScriptedRandomSource::ScriptedRandomSource(std::uint64_t fallbackSeed) : fallback_(fallbackSeed) {}

int ScriptedRandomSource::NextInt(int minInclusive, int maxExclusive) {
    if (ints_.empty()) {
        return fallback_.NextInt(minInclusive, maxExclusive);
    }
    // Returned as queued, without fitting it to the bounds.
    const int value = ints_.front();
    ints_.pop_front();
    return value;
}

float ScriptedRandomSource::NextFloat(float minInclusive, float maxInclusive) {
    if (floats_.empty()) {
        return fallback_.NextFloat(minInclusive, maxInclusive);
    }
    const float value = floats_.front();
    floats_.pop_front();
    return value;
}

} // namespace platform
