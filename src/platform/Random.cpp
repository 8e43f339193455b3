/*
 * Draws from one process-wide source, which Seed and SetSource replace; Range handles empty ranges
 * itself.
 */
#include "platform/Random.h"

#include "platform/SeededRandomSource.h"

namespace platform {

namespace {
// The seed is fixed, so a run that sets no source repeats the same draws.
std::shared_ptr<RandomSource>& CurrentSource() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandomSource>(20261223u);
    return source;
}
} // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    // NextInt needs max above min; an empty range returns here and uses up no draw.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    return Source().NextInt(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    return Source().NextFloat(minInclusive, maxInclusive);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

void Random::Seed(std::uint64_t seed) {
    CurrentSource() = std::make_shared<SeededRandomSource>(seed);
}

// The source must not be null, because Source dereferences it.
std::shared_ptr<RandomSource> Random::SetSource(std::shared_ptr<RandomSource> source) {
    auto previous = CurrentSource();
    CurrentSource() = std::move(source);
    return previous;
}

RandomSource& Random::Source() {
    return *CurrentSource();
}

} // namespace platform
