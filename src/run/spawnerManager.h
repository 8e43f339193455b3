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
    // The first attempt comes this long after the point starts; a late one makes a surge.
    float spawnTime = 0.5f;

    void Start() override;
    void SpawnMonster();

private:
    const engine::Template* NextMonster = nullptr;
};
