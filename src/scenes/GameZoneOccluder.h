#pragma once

#include "engine/Component.h"

namespace engine {
class MeshRenderer;
}

// Marks a wall or pillar that fades while it stands between the camera and the hero.
class GameZoneOccluder : public engine::Component {
public:
    engine::MeshRenderer* renderer = nullptr;
    // Its opacity when it does not hide the hero.
    float solidAlpha = 1.0f;
};
