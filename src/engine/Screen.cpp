/*
 * Stores the window size in EngineState and hands it out as integers or floats. A bad side rejects
 * the whole size: 1280 x 0 leaves both earlier values as they were.
 */
#include "engine/Screen.h"

#include "engine/EngineState.h"
#include "platform/Log.h"

#include <string>

namespace engine {

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        platform::Log::Warning("Screen: ignoring window size " + std::to_string(width) + " x " +
                               std::to_string(height));
        return;
    }
    EngineState::Get().screenWidth = width;
    EngineState::Get().screenHeight = height;
}

int Screen::Width() {
    return EngineState::Get().screenWidth;
}

int Screen::Height() {
    return EngineState::Get().screenHeight;
}

glm::vec2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

} // namespace engine
