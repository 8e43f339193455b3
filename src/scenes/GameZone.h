#pragma once

#include "engine/Template.h"
#include "model/MonsterTypes.h"

namespace engine {
class Scene;
}

inline constexpr const char* GameZoneSceneName = "GameZone";

// Builds the crypt run: seven crypts with their spawn points, the hero, the camera, the run interface,
// the transition overlay and the sounds.
void BuildGameZone(engine::Scene& scene);
// Registers BuildGameZone under "GameZone" with the engine's scene manager.
void RegisterGameZone();
// A monster of that kind as the crypt's spawn points make it.
engine::Template GameZoneMonsterTemplate(Assets::Scriptts::Models::MonsterTypes type);
