#pragma once

#include "engine/Component.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

// Shows a slider's value beside it as a percentage, whoever changed it (a finger, a key, the stored
// settings).
class UiSliderValue : public engine::Component {
public:
    const engine::Slider* slider = nullptr;
    engine::Label* label = nullptr;

    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};
