#pragma once

namespace engine {
class Scene;
}

// The hub scene: the lit room with its four stations and the loot chest, the camera and its flights,
// and the overlay with the talents screen, alchemy lab, crypt map, shop, settings menu and loot view.
void BuildRestZone(engine::Scene& scene);
