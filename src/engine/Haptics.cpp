/*
 * Keeps the buzz output, the on/off switch and the counter in the shared EngineState, so every
 * caller sees the same setting.
 */
#include "engine/Haptics.h"

#include "engine/EngineState.h"

#include <algorithm>

namespace engine {

void Haptics::SetOutput(Output output) {
    EngineState::Get().hapticsOutput = std::move(output);
}

void Haptics::SetEnabled(bool enabled) {
    EngineState::Get().hapticsEnabled = enabled;
}

bool Haptics::Enabled() {
    return EngineState::Get().hapticsEnabled;
}

void Haptics::Vibrate(float seconds, float strength) {
    EngineState& state = EngineState::Get();
    if (!state.hapticsEnabled || seconds <= 0.0f) {
        return;
    }
    // Counted before the output is looked at; a zero or negative duration has already returned and
    // adds nothing.
    ++state.hapticsCount;
    if (state.hapticsOutput) {
        state.hapticsOutput(seconds, std::clamp(strength, 0.0f, 1.0f));
    }
}

long Haptics::Count() {
    return EngineState::Get().hapticsCount;
}

} // namespace engine
