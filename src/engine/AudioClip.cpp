/*
 * Converts 16-bit PCM to the float samples that an AudioClip holds.
 */
#include "engine/AudioClip.h"

namespace engine {

std::vector<float> AudioClip::FromInt16(const std::vector<std::int16_t>& pcm) {
    std::vector<float> samples;
    samples.reserve(pcm.size());
    for (std::int16_t sample : pcm) {
        // Dividing by 32768 maps -32768 to exactly -1, while 32767 stays just below 1.
        samples.push_back(static_cast<float>(sample) / 32768.0f);
    }
    return samples;
}

} // namespace engine
