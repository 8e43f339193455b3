#pragma once

#include "scenes/CampaignBot.h"
#include "scenes/TalentPlan.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// One hero from a new record played through the whole loop by the bots: hub visit, crypt run, again.
class Campaign {
public:
    struct Options {
        int runs = 100;
        std::uint64_t seed = 1;
        TalentPlan plan;
        CampaignBot::MapRule map = CampaignBot::MapRule::Furthest;
        int framesPerSecond = 30;
    };

    // One crypt run and the hub visit before it.
    struct Run {
        int index = 0;
        int crypt = 0;
        int level = 0;
        bool firstTry = false; // the first run at this crypt and level
        bool won = false;
        bool died = false;
        int damageTaken = 0;
        int healthPotionsDrunk = 0;
        int manaPotionsDrunk = 0;
        int healthPotionsCrafted = 0;
        int manaPotionsCrafted = 0;
        int healthPotionsBought = 0;
        int manaPotionsBought = 0;
        int talentPointsBought = 0;
        int talentPointsSpent = 0;
        int spawned = 0;
        int kills = 0;
        int coins = 0;     // bone coins held when the run starts
        int heroLevel = 0; // when the run starts
        int maxHealth = 0;
    };

    struct Outcome {
        std::vector<Run> runs;
        // Every crypt the map can open reached its last level.
        bool gameComplete = false;
        std::string completeNotice;
        // The hero as the campaign left him: level and the talents with a level.
        int heroLevel = 0;
        std::vector<std::pair<std::string, int>> talents;
        // A step the bots could not do, if any.
        std::string failure;
    };

    // `onRun` hears each finished run's number.
    static Outcome Play(const Options& options, const std::function<void(int)>& onRun = {});
    // Where campaigns keep their save folders.
    static std::filesystem::path ScratchRoot();
};
