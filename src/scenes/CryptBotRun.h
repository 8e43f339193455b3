#pragma once

#include "model/ZoneTypes.h"
#include "scenes/CryptBot.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

// One crypt run played headless by the bot, from loading "GameZone" to the scene that follows it, with
// what happened in it. The engine's scenes must be registered and GameManager::Player set.
class CryptBotRun {
public:
    struct Options {
        Assets::Scriptts::Models::ZoneTypes crypt = Assets::Scriptts::Models::ZoneTypes::CriptSkeletons;
        // Written into the player's crypt levels before the run.
        int level = 0;
        float frameSeconds = 1.0f / 30.0f;
        // Game time after which the run is abandoned (the clock alone ends it after 151 s).
        float maxSeconds = 200.0f;
        // Checks the run's invariants after every frame and records what breaks.
        bool checkInvariants = false;
        CryptBot::Settings bot{};
        // Called after every frame while the crypt is loaded.
        std::function<void(engine::Scene&)> afterFrame;
    };

    struct Result {
        bool won = false; // the crypt's reward was granted
        bool died = false;
        int revivals = 0;
        int spawned = 0;
        int kills = 0;
        int damageTaken = 0;
        int healthPotions = 0;
        int manaPotions = 0;
        int casts = 0;
        int experience = 0;
        int levelsGained = 0;
        int coins = 0; // bone coins in the looted inventory, the reward's included
        int loot = 0;  // every looted unit, coins included
        float seconds = 0.0f;
        std::string nextScene;
        std::vector<std::string> violations;
    };

    static Result Play(const Options& options);
    // Plays the crypt scene already loaded (or about to load) until it leaves; crypt and level are the ones
    // the game chose, so options.crypt and options.level are not used.
    static Result PlayLoaded(const Options& options);
};
