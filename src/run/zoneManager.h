#pragma once

#include "engine/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

// One crypt's set-up: the run's shared values and the spawn points of the crypt's level.
class zoneManager : public engine::Component {
public:
    int zoneId = 0;
    // One group of spawn points per crypt level, each inactive until chosen.
    std::vector<engine::GameObject*> spawners;

    void Start() override;
    void InitializeDatas();
    void InitializeSpawners();
};
