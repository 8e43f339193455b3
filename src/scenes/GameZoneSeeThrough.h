#pragma once

#include "engine/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

class GameZoneOccluder;

// On the camera: walls and pillars between it and the hero fade, so the hero is never hidden.
class GameZoneSeeThrough : public engine::Component {
public:
    engine::GameObject* hero = nullptr;
    float fadedAlpha = 0.22f;
    // Share of the way to the target opacity covered each second.
    float fadeRate = 10.0f;

    void LateUpdate() override;
    // True while the occluder stands in the line of sight.
    bool Hides(const GameZoneOccluder& occluder) const;

private:
    std::vector<GameZoneOccluder*> occluders_;
};
