#pragma once

#include "engine/Template.h"
#include "model/MonsterTypes.h"

#include <array>

namespace engine {
class Button;
class GameObject;
class Joystick;
class Scene;
} // namespace engine

class PlayerController;
class UiLayout;
class sceneController;

// What the pieces of the crypt scene are built into and wired with.
struct GameZoneParts {
    explicit GameZoneParts(engine::Scene& target) : scene(target) {}

    engine::Scene& scene;
    sceneController* controller = nullptr;
    engine::GameObject* hero = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* ui = nullptr;
    // Places the interface by the window's shape.
    UiLayout* layout = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* exitButton = nullptr;
    // One template per MonsterTypes value.
    std::array<engine::Template, 7> monsters;
};

// The builders of the crypt's pieces, in the order BuildGameZone calls them.
void BuildGameZoneMonsters(GameZoneParts& parts);
void BuildGameZoneCrypts(GameZoneParts& parts);
void BuildGameZoneHero(GameZoneParts& parts);
void BuildGameZoneCamera(GameZoneParts& parts);
void BuildGameZoneHud(GameZoneParts& parts);
void BuildGameZoneEffects(GameZoneParts& parts);
void BuildGameZonePauseMenu(GameZoneParts& parts);
void BuildGameZoneTransition(GameZoneParts& parts);
void BuildGameZoneBanners(GameZoneParts& parts);
