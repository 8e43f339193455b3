#include "platform/SeededRandomSource.h"

namespace platform {

SeededRandomSource::SeededRandomSource(std::uint64_t seed) : engine_(seed) {}

int SeededRandomSource::NextInt(int minInclusive, int maxExclusive) {
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw unbiased; the standard distributions differ between libraries.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t raw = engine_();
    while (raw >= limit) {
        raw = engine_();
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(raw % span));
}

float SeededRandomSource::NextFloat(float minInclusive, float maxInclusive) {
    // 24 bits over [0, 2^24] inclusive so that both ends can come up.
    const std::uint64_t steps = (1ull << 24) + 1;
    const double unit = static_cast<double>(engine_() % steps) / static_cast<double>(1ull << 24);
    const double min = static_cast<double>(minInclusive);
    const double value = min + (static_cast<double>(maxInclusive) - min) * unit;
    return static_cast<float>(value);
}

} // namespace platform
