#pragma once

#include <cstdint>

namespace engine {
class Collider;
}

// The crypt's collision layers and who listens to whom: a monster's reach hears the hero come and go, the
// spell finds monster bodies, and no other pair is ever made.
namespace GameZoneLayers {

enum Layer : int { Floor = 1, Walls = 2, Hero = 3, MonsterBody = 4, MonsterReach = 5, Spell = 6 };

// Puts the collider on the layer, meeting what that layer listens to.
void Place(engine::Collider& collider, Layer layer);

} // namespace GameZoneLayers
