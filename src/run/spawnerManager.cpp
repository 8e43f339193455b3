/*
 * Creates monsters at a steady rhythm. Start registers the spawning operation by name and
 * schedules it; each attempt picks a template and places it with the point's own position and
 * rotation.
 */
#include "run/spawnerManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "model/GameManager.h"
#include "platform/Log.h"
#include "platform/Random.h"

using Assets::Scriptts::Models::GameManager;

void spawnerManager::Start() {
    RegisterOperation("SpawnMonster", [this] { SpawnMonster(); });
    InvokeRepeating("SpawnMonster", spawnTime, spawnDelay);
}

void spawnerManager::SpawnMonster() {
    // Only this attempt is skipped; the repetition goes on, so spawning resumes once StopSpawn is
    // false.
    if (GameManager::StopSpawn()) {
        return;
    }
    if (MonstersToSpawn.empty()) {
        platform::Log::Warning("spawnerManager on '" + gameObject().name + "': no monsters to spawn");
        return;
    }
    // The upper bound is one short: the last of two or more templates never comes.
    const int index = platform::Random::Range(0, static_cast<int>(MonstersToSpawn.size()) - 1);
    NextMonster = &MonstersToSpawn[static_cast<std::size_t>(index)];
    if (!NextMonster->Empty()) {
        scene().Instantiate(*NextMonster, gameObject(), transform().Position(), transform().Rotation());
    }
}
