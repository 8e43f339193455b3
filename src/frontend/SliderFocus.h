#pragma once

#include "frontend/DeviceEvent.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {
class Scene;
class Slider;
} // namespace engine

namespace frontend {

// Keys and the gamepad's stick reach the sliders on screen: up and down choose one (the first press picks
// the top one), left and right move the chosen one a step. Only while a slider shows; else keys move.
class SliderFocus {
public:
    // How long a stick held to one side waits before stepping again, and then between steps.
    static constexpr double FirstRepeat = 0.45;
    static constexpr double Repeat = 0.12;

    // Returns whether the key went to a slider.
    bool Key(KeyRole role, const engine::Scene& scene);
    // The pad's left stick as it is at `seconds`; returns whether a slider shows to take it.
    bool Pad(const glm::vec2& axes, double seconds, const engine::Scene& scene);
    // A finger or the mouse took over: no slider keeps the ring.
    void Drop(const engine::Scene& scene);

private:
    bool Go(KeyRole role, const engine::Scene& scene);

    std::uint64_t focused_ = 0;
    KeyRole held_ = KeyRole::None;
    double nextRepeat_ = 0.0;
};

} // namespace frontend
