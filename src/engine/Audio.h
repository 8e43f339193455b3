#pragma once

#include <memory>

namespace engine {

class AudioOutput;

// The audio output every AudioSource talks to; silent until the front end or a test sets one.
class Audio {
public:
    // Null restores the silent output; returns the previous one.
    static std::shared_ptr<AudioOutput> SetOutput(std::shared_ptr<AudioOutput> output);
    static AudioOutput& Output();
};

} // namespace engine
