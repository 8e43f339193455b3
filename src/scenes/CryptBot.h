#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Joystick;
class Scene;
} // namespace engine

class PlayerController;
class playerAttack;

// Plays a crypt run through a player's inputs: the two sticks and the cast and potion buttons. It walks
// towards the nearest monster, turns to it and casts in range, backs off from monsters that hit hard,
// and drinks when low. Call Step() once per frame, before the engine's Tick.
class CryptBot {
public:
    struct Settings {
        // Casts when the nearest monster is this close (the bolt's reach and a little of the monster).
        float castRange = 6.2f;
        // Drinks a health potion below this share of the maximum health.
        float healthPotionShare = 0.45f;
        // Drinks a mana potion when fewer than this many casts are left in the mana.
        int manaPotionCasts = 1;
        // Keeps out of reach of monsters whose blow costs more than this share of the current health.
        float fearShare = 0.3f;
        // Looks at the monsters again after this long (a player's reaction time).
        float rescanSeconds = 0.1f;
        // Stick deflection while aiming: enough to turn, barely a step.
        float aimDeflection = 0.12f;
    };

    struct Counters {
        int casts = 0;
        int healthPotions = 0;
        int manaPotions = 0;
    };

    CryptBot();
    explicit CryptBot(Settings settings);

    void Step(engine::Scene& scene);
    const Counters& Clicks() const { return clicks; }

private:
    struct Target {
        std::uint64_t id;
    };

    bool Bind(engine::Scene& scene);
    void Rescan(engine::Scene& scene);
    engine::GameObject* Nearest(engine::Scene& scene, float& distance);
    void Drink();
    void Fight(engine::Scene& scene);
    static void Click(engine::Button* button);

    Settings settings;
    Counters clicks;
    engine::Scene* bound = nullptr;
    engine::GameObject* hero = nullptr;
    PlayerController* controller = nullptr;
    playerAttack* attack = nullptr;
    engine::Animator* heroAnimator = nullptr;
    engine::Joystick* move = nullptr;
    engine::Joystick* look = nullptr;
    engine::Button* cast = nullptr;
    engine::Button* healthPotion = nullptr;
    engine::Button* manaPotion = nullptr;
    std::vector<Target> targets;
    double nextScan = 0.0;
    double nextDrink = 0.0;
};
