#include "engine/Haptics.h"

#include <algorithm>

namespace engine {

namespace {
struct HapticsState {
    Haptics::Output output;
    bool enabled = true;
    long count = 0;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}
} // namespace

void Haptics::SetOutput(Output output) {
    State().output = std::move(output);
}

void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

bool Haptics::Enabled() {
    return State().enabled;
}

void Haptics::Vibrate(float seconds, float strength) {
    HapticsState& state = State();
    if (!state.enabled || seconds <= 0.0f) {
        return;
    }
    ++state.count;
    if (state.output) {
        state.output(seconds, std::clamp(strength, 0.0f, 1.0f));
    }
}

long Haptics::Count() {
    return State().count;
}

} // namespace engine
