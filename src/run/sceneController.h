#pragma once

#include "engine/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

// Entry of the crypt scene: loads the player record and shows the chosen crypt.
class sceneController : public engine::Component {
public:
    // One crypt object per ZoneTypes value, each inactive until chosen.
    std::vector<engine::GameObject*> zones;

    void Start() override;
    void InitializeSelectedZone();
};
