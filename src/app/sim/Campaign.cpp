/*
 * Plays one hero through alternating hub visits and crypt runs and records what each pair did.
 * Play sets up a CampaignStage, seeds the random source, creates the hero and loads the hub; each
 * pass then lets a CampaignBot finish its visit before CryptBotRun plays the crypt. The scenes,
 * the player and the save path are process-wide state, so two campaigns cannot overlap in one
 * process. Play ends early when the game is complete or a bot gets stuck, and still reports the
 * hero as he stands.
 */
#include "Campaign.h"

#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "scenes/CampaignBot.h"
#include "scenes/CryptBotRun.h"
#include "scenes/GameZone.h"
#include "scenes/SceneRegistry.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>

using Assets::Scriptts::Models::DataManagement;
using Assets::Scriptts::Models::GameManager;

namespace {

// Both real scenes over a save folder of our own that goes away afterwards.
class CampaignStage {
public:
    // The process id in the folder name keeps campaigns in parallel processes from sharing saves.
    // A folder left by an earlier process with the same id is removed first, so old saves cannot
    // leak into this hero's record.
    CampaignStage() {
        folder = Campaign::ScratchRoot() / ("spellcrypt-campaign-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Application::SetPresented(false);
        engine::SceneManager::Reset();
        GameManager::ResetForTests();
        RegisterScenes();
        // With an empty function here, a call to QuitApplication does nothing and cannot end the
        // campaign.
        GameManager::QuitApplication = [] {};
    }
    ~CampaignStage() {
        engine::SceneManager::Reset();
        engine::Application::SetPresented(true);
        GameManager::ResetForTests();
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    CampaignStage(const CampaignStage&) = delete;
    CampaignStage& operator=(const CampaignStage&) = delete;

private:
    std::filesystem::path folder;
};

// Ticks the hub until the visit's bot is done or stuck.
bool VisitHub(CampaignBot& bot, float frameSeconds) {
    // The limit is 600 seconds of game time, not wall time: at 30 frames per second that is about
    // 18000 steps. A visit that reaches it counts as not ended.
    for (float played = 0.0f; played < 600.0f && !bot.Done() && !bot.Failed(); played += frameSeconds) {
        bot.Step(frameSeconds);
        // Leaves before the tick, so the scene does not advance once the bot is done.
        if (bot.Done()) {
            break;
        }
        engine::SceneManager::Tick(frameSeconds);
    }
    return bot.Done() && !bot.Failed();
}

} // namespace

// The hub saves after every step and each save is synced to disk, so a folder in memory plays a campaign
// several times faster: the user's runtime folder when there is one, else the temporary folder.
std::filesystem::path Campaign::ScratchRoot() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // The overload with an error code gives false for a path that cannot be examined, which leads
    // to the temporary folder instead of an exception.
    if (runtime != nullptr && *runtime != '\0' && std::filesystem::is_directory(runtime, error)) {
        return runtime;
    }
    return std::filesystem::temp_directory_path();
}

Campaign::Outcome Campaign::Play(const Options& options, const std::function<void(int)>& onRun) {
    // Lives until Play returns, so the player read at the end is still there; its destructor then
    // resets the game and deletes the saves.
    CampaignStage stage;
    // Seeded before the hero is created and the hub loads, so random draws made by either already
    // follow the seed.
    platform::Random::Seed(options.seed);
    GameManager::Player = DataManagement::CreateNewPlayer();
    engine::SceneManager::LoadScene(RestZoneSceneName);
    const float frameSeconds = 1.0f / static_cast<float>(options.framesPerSecond);
    Outcome outcome;
    std::set<std::pair<int, int>> tried;
    for (int index = 1; index <= options.runs; ++index) {
        // Bound before the visit but read after it, so coins, level and health include what the
        // visit changed. This relies on the visit keeping the same player object.
        const auto& hero = *GameManager::Player;
        CampaignBot bot(options.plan, options.map);
        if (!VisitHub(bot, frameSeconds)) {
            outcome.failure = bot.Failed() ? bot.Failure() : "the hub visit did not end";
            break;
        }
        const CampaignBot::Visit& visit = bot.Result();
        // A complete game ends the campaign without a crypt run, so there can be fewer runs than
        // asked for.
        if (visit.gameComplete) {
            outcome.gameComplete = true;
            outcome.completeNotice = visit.completeNotice;
            break;
        }
        Run run;
        run.index = index;
        run.crypt = visit.crypt;
        run.level = visit.level;
        // insert tells whether the pair was new: the first run at crypt 2, level 3 gives true, a
        // later one there gives false.
        run.firstTry = tried.insert({visit.crypt, visit.level}).second;
        run.healthPotionsCrafted = visit.craftedHealthPotions;
        run.manaPotionsCrafted = visit.craftedManaPotions;
        run.healthPotionsBought = visit.boughtHealthPotions;
        run.manaPotionsBought = visit.boughtManaPotions;
        run.talentPointsBought = visit.boughtTalentPoints;
        run.talentPointsSpent = visit.talentPointsSpent;
        run.coins = hero.SpecialCoins();
        run.heroLevel = hero.Level;
        run.maxHealth = hero.MaxHealth();
        CryptBotRun::Options play;
        play.frameSeconds = frameSeconds;
        const CryptBotRun::Result result = CryptBotRun::PlayLoaded(play);
        run.won = result.won;
        run.died = result.died;
        run.damageTaken = result.damageTaken;
        run.healthPotionsDrunk = result.healthPotions;
        run.manaPotionsDrunk = result.manaPotions;
        run.spawned = result.spawned;
        run.kills = result.kills;
        // Stored before the scene check, so a run that ends in the wrong scene is still reported
        // beside the failure.
        outcome.runs.push_back(run);
        if (onRun) {
            onRun(index);
        }
        // The next pass starts with a hub visit, so it needs the hub to be the scene that follows.
        if (result.nextScene != RestZoneSceneName) {
            outcome.failure =
                "run " + std::to_string(index) + " ended in the scene '" + result.nextScene + "'";
            break;
        }
    }
    outcome.heroLevel = GameManager::Player->Level;
    for (const auto& talent : GameManager::Player->Talents) {
        if (talent.CurrentLevel > 0) {
            outcome.talents.emplace_back(Assets::Scriptts::Models::ToString(
                                             static_cast<Assets::Scriptts::Models::TalentsTypes>(talent.Id)),
                                         talent.CurrentLevel);
        }
    }
    return outcome;
}
