/*
 * Sets the run's shared GameManager values for this crypt, then activates the spawn points for its
 * current level. InitializeDatas has to run first, because InitializeSpawners reads the
 * CurrentZone it sets. A failed lookup is logged and leaves the spawners inactive instead of
 * stopping the scene.
 */
#include "run/zoneManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "model/GameManager.h"
#include "model/LookupError.h"
#include "platform/Log.h"

#include <string>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::LookupError;
using Assets::Scriptts::Models::ObjectHandle;
using Assets::Scriptts::Models::ZoneTypes;

void zoneManager::Start() {
    InitializeDatas();
    InitializeSpawners();
}

void zoneManager::InitializeDatas() {
    try {
        GameManager::CurrentZone = GameManager::FindZone(static_cast<ZoneTypes>(zoneId));
    } catch (const LookupError& error) {
        // A content error: this crypt runs without monsters rather than with the last run's crypt.
        GameManager::CurrentZone = nullptr;
        platform::Log::Warning("zoneManager: " + std::string(error.what()));
    }
    GameManager::MonstersInScene = 0;
    const engine::GameObject* camera = scene().FindWithTag("MainCamera");
    // An id of 0 is stored when the scene has no main camera.
    GameManager::CameraPosition = ObjectHandle{camera != nullptr ? camera->Id() : 0};
    GameManager::LootedInventory = GameManager::InitializeLootedInventory();
    if (GameManager::IsFirstTime) {
        GameManager::SetPlayerStatus();
    }
}

void zoneManager::InitializeSpawners() {
    if (!GameManager::CurrentZone) {
        // The failed zone lookup has already been logged, so this returns without a second
        // warning.
        return;
    }
    // Stays -1 if the lookup throws, which the range test below rejects.
    int level = -1;
    try {
        level = GameManager::CurrentZone->CurrentZoneLevel();
    } catch (const LookupError& error) {
        platform::Log::Warning("zoneManager: " + std::string(error.what()));
    }
    // The level is used directly as an index, so level 2 needs at least three groups. The sign is
    // tested before the cast to an unsigned type.
    if (level < 0 || static_cast<std::size_t>(level) >= spawners.size() ||
        spawners[static_cast<std::size_t>(level)] == nullptr) {
        platform::Log::Warning("zoneManager: crypt " + std::to_string(zoneId) +
                               " has no spawn points for level " + std::to_string(level));
        return;
    }
    spawners[static_cast<std::size_t>(level)]->SetActive(true);
}
