#pragma once

#include "engine/Component.h"
#include "engine/Template.h"

#include <vector>

// A spawn point: tries to create one of its monsters at a fixed rhythm.
class spawnerManager : public engine::Component {
public:
    // An entry may be empty: that attempt creates nothing.
    std::vector<engine::Template> MonstersToSpawn;
    float spawnDelay = 5.0f;

    void Start() override;
    void SpawnMonster();

private:
    float spawnTime = 0.5f;
    const engine::Template* NextMonster = nullptr;
};
