#pragma once

#include "scenes/LoopBot.h"
#include "scenes/TalentPlan.h"

#include <string>

// One visit to the hub between two crypt runs, played through a player's inputs by stated rules:
// - chest: opened whenever it stands;
// - alchemy: every luminic gem becomes the rock the player holds fewer of, then as many potions as the
//   ingredients allow, the kind held fewer of first;
// - shop: each potion kind is filled up to what a run carries (a pack of ten when eight or more are
//   missing), then talent points are bought one at a time while the coins allow;
// - talents: every point goes by the talent plan;
// - map: by the map rule, among the crypts the map lets him into: "furthest" keeps to the crypt with the
//   highest level until it is complete (the lower number on a tie), "lowest" takes the lowest level.
// The visit is done once the crypt scene runs, or when the map has no crypt left to open.
class CampaignBot : public LoopBot {
public:
    struct Visit {
        int craftedHealthPotions = 0;
        int craftedManaPotions = 0;
        int boughtHealthPotions = 0;
        int boughtManaPotions = 0;
        int boughtTalentPoints = 0;
        int talentPointsSpent = 0;
        // The crypt started, or -1 when none could be.
        int crypt = -1;
        int level = 0;
        // Every crypt the map opens is complete; the map's words for it.
        bool gameComplete = false;
        std::string completeNotice;
    };

    enum class MapRule { Furthest, Lowest };

    CampaignBot(TalentPlan plan, MapRule map, Logger log = {});

    const Visit& Result() const { return visit; }

protected:
    void Plan() override;

private:
    std::vector<Task> ChestTasks();
    std::vector<Task> AlchemyTasks();
    Task CraftAll(const char* menu, const char* choice);
    std::vector<Task> ShopVisitTasks();
    Task BuyPotions(bool health);
    Task BuyTalentPoints();
    std::vector<Task> TalentPlanTasks();
    Task SpendPoint();
    std::vector<Task> MapTasks();

    TalentPlan plan;
    MapRule map;
    Visit visit;
    int healthBefore = 0;
    int manaBefore = 0;
};
