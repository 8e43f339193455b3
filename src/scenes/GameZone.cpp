/*
 * Assembles the crypt scene by passing one GameZoneParts from builder to builder, so later steps
 * can use what earlier ones stored in it; keep that in mind before reordering the calls.
 * RegisterGameZone only ties the builder to the scene's name.
 */
#include "scenes/GameZone.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "run/sceneController.h"
#include "scenes/GameZoneParts.h"
#include "scenes/SoundBank.h"
#include "texts/AudioManager.h"

void BuildGameZone(engine::Scene& scene) {
    GameZoneParts parts{scene};
    // First object of the scene: the player record is loaded before any other start handler reads it.
    parts.controller = &scene.CreateObject("SceneController").AddComponent<sceneController>();
    scene.CreateObject("AudioManager").AddComponent<AudioManager>().sounds = SoundBank::AllSounds();
    BuildGameZoneMonsters(parts);
    BuildGameZoneCrypts(parts);
    BuildGameZoneHero(parts);
    BuildGameZoneCamera(parts);
    BuildGameZoneHud(parts);
    BuildGameZoneEffects(parts);
    BuildGameZonePauseMenu(parts);
    BuildGameZoneTransition(parts);
    // Needs the interface and the layout to be in parts already.
    BuildGameZoneBanners(parts);
}

void RegisterGameZone() {
    engine::SceneManager::RegisterBuilder(GameZoneSceneName, BuildGameZone);
}
