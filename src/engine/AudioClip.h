/*
 * Holds decoded mono sound together with its sample rate, from which the length follows.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Mono PCM samples in -1..1.
struct AudioClip {
    std::string name;
    std::vector<float> samples;
    int sampleRate = 44100;

    float Length() const {
        // 22050 samples at 44100 per second last 0.5 seconds; a rate of zero or less gives 0
        // instead of dividing.
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
    static std::vector<float> FromInt16(const std::vector<std::int16_t>& pcm);
};

} // namespace engine
