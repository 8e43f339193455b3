#pragma once

#include "engine/Component.h"

namespace engine {
class MeshRenderer;
class Slider;
} // namespace engine

// Draws a world-space slider (a monster's health bar) as an unlit box filled from the left.
class GameZoneBarFill : public engine::Component {
public:
    engine::Slider* slider = nullptr;
    engine::MeshRenderer* fill = nullptr;

    void LateUpdate() override;
};
