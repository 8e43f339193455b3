#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

// Where the platform keeps the save out of the player's reach (a browser), the settings menu's exit row
// becomes "download save" and "load a save"; a loaded file is checked before it replaces anything.
void BuildRestZoneSaveTransfer(engine::Scene& scene, engine::GameObject& panel,
                               engine::GameObject& exitButton);
