/*
 * Keeps the current audio output in EngineState and hands it out, with a silent one standing in
 * when none is set.
 */
#include "engine/Audio.h"

#include "engine/EngineState.h"
#include "engine/SilentAudioOutput.h"

namespace engine {

std::shared_ptr<AudioOutput> Audio::SetOutput(std::shared_ptr<AudioOutput> output) {
    auto previous = std::move(EngineState::Get().audio);
    EngineState::Get().audio = std::move(output);
    return previous;
}

AudioOutput& Audio::Output() {
    // Created on first use and kept for the rest of the process, so callers get a valid reference
    // even with no output set.
    static SilentAudioOutput silent;
    AudioOutput* output = EngineState::Get().audio.get();
    return output != nullptr ? *output : silent;
}

} // namespace engine
