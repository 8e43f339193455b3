/*
 * Turns the command line into either one campaign or a batch of crypt runs and prints the batch's
 * result. Main parses into SimOptions, hands over to CampaignTool when --campaign is present, and
 * otherwise resolves the options and calls Play. Play sets up a Stage, seeds the random generator
 * once, and for each run builds a new hero and adds the bot's result to the totals. The stage, the
 * hero and the generator are global state, so two batches must not overlap in one process.
 */
#include "SimTool.h"

#include "CampaignTool.h"

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "scenes/GameZone.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <nlohmann/json.hpp>
#include <ostream>

using Assets::Scriptts::Models::DataManagement;
using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::ItemTypes;
using Assets::Scriptts::Models::ZoneTypes;

namespace {

// The engine with the crypt and an empty rest zone; without a data folder nothing is ever saved.
class Stage {
public:
    // The save hook is cleared after Startup, so a hook that startup might install does not stay.
    // The scenes are registered on a freshly reset SceneManager, and only then is LoadScene
    // pointed at it.
    Stage() {
        engine::Application::SetPersistentDataPath(std::string());
        engine::Application::SetPresented(false);
        GameManager::Startup();
        DataManagement::SaveHook = nullptr;
        engine::SceneManager::Reset();
        RegisterGameZone();
        engine::SceneManager::RegisterBuilder("RestZone",
                                              [](engine::Scene& scene) { scene.CreateObject("RestZone"); });
        GameManager::LoadScene = [](const std::string& name) { engine::SceneManager::LoadScene(name); };
        // A quit request from the game must not end the process in the middle of a batch.
        GameManager::QuitApplication = [] {};
    }
    ~Stage() {
        engine::SceneManager::Reset();
        engine::Application::SetPresented(true);
    }
    // The stage stands for global state; a copy's destructor would reset the scenes while the
    // other one is still in use.
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
};

// Each run starts from the same hero, so runs are samples of one situation.
void MakeHero(const SimOptions& options) {
    auto player = DataManagement::CreateNewPlayer();
    player->Level = options.heroLevel;
    for (const auto& [talent, level] : options.talents) {
        // Ids the new player has no row for are skipped. If a talent is listed twice, the later
        // level overwrites the earlier one.
        if (auto* row = player->Talents.FindFirst(
                [id = static_cast<int>(talent)](const auto& t) { return t.Id == id; })) {
            row->CurrentLevel = level;
        }
    }
    // Only a set value replaces the new player's stock, so an explicit 0 means starting without
    // potions.
    if (options.healthPotions) {
        player->SetValueItemInventory(ItemTypes::HealthPotion, *options.healthPotions);
    }
    if (options.manaPotions) {
        player->SetValueItemInventory(ItemTypes::ManaPotion, *options.manaPotions);
    }
    // Replacing the global player drops what the previous run did to its hero: levels, loot and
    // spent potions don't carry over.
    GameManager::Player = std::move(player);
    GameManager::IsFirstTime = true;
}

void Progress(std::ostream& err, int done, int total) {
    constexpr int kWidth = 40;
    // Integer division rounds down: 5 of 90 runs gives 200 / 90 = 2 marks and 38 dots, and the bar
    // is full only at the last run. The carriage return below redraws the same line, so the line
    // break waits for the end.
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    err << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
        << std::string(static_cast<std::size_t>(kWidth - filled), '.') << "] " << done << "/" << total
        << std::flush;
    if (done == total) {
        err << "\n";
    }
}

} // namespace

SimTotals SimTool::Play(const SimOptions& options, const std::function<void(int)>& onRun) {
    Stage stage;
    // Seeded once, after the stage is built, so numbers drawn during setup don't shift the
    // sequence. The loop doesn't reseed; doing so with the same seed would restart the sequence
    // for each run.
    platform::Random::Seed(options.seed);
    SimTotals totals;
    CryptBotRun::Options run;
    run.crypt = static_cast<ZoneTypes>(options.crypt);
    run.level = options.level;
    // Resolve keeps the rate within 5..240, which rules out a division by zero for options that
    // went through it.
    run.frameSeconds = 1.0f / static_cast<float>(options.framesPerSecond);
    for (int i = 0; i < options.runs; ++i) {
        MakeHero(options);
        totals.Add(CryptBotRun::Play(run));
        if (onRun) {
            onRun(i + 1);
        }
    }
    return totals;
}

int SimTool::Main(int argc, char** argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Plays crypt runs headless with the bot and tells how they went", "spellcrypt-sim"};
    SimOptions options;
    std::vector<std::string> talentTexts;
    // -1 stands for an option that wasn't given; the optional in SimOptions then stays empty.
    int healthPotions = -1;
    int manaPotions = -1;
    bool progress = false;
    bool noProgress = false;
    CampaignTool::Request campaign;
    app.add_option("--campaign", campaign.runs,
                   "Play one hero from a new record through this many runs of the whole loop");
    app.add_option(
           "--plan", campaign.plan,
           "With --campaign: how talent points are spent (rounded, power, guard, or Talent=level,...)")
        ->capture_default_str();
    app.add_option(
           "--map", campaign.map,
           "With --campaign: furthest (stay in the crypt furthest along) or lowest (the lowest level)")
        ->capture_default_str();
    app.add_option(
           "--seeds", campaign.seeds,
           "With --campaign: play this many campaigns, with seeds from --seed on, side by side, and print "
           "their first tries' wins and damage by crypt and level")
        ->capture_default_str();
    app.add_option("--crypt", options.crypt, "Crypt 0..6")->capture_default_str();
    app.add_option("--level", options.level, "Crypt level 0..9")->capture_default_str();
    app.add_option("--runs", options.runs, "Number of runs")->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the random generator")->capture_default_str();
    app.add_option("--hero-level", options.heroLevel, "The hero's character level")->capture_default_str();
    app.add_option("--talent", talentTexts, "A talent's level, as Name=level (repeatable)");
    app.add_option("--health-potions", healthPotions,
                   "Health potions in the inventory (default: a new player's)");
    app.add_option("--mana-potions", manaPotions, "Mana potions in the inventory (default: a new player's)");
    app.add_option("--fps", options.framesPerSecond, "Simulated frames per second")->capture_default_str();
    app.add_flag("--json", options.json, "Print the totals as JSON");
    app.add_flag("--progress", progress, "Always show progress on standard error");
    app.add_flag("--no-progress", noProgress, "Never show progress");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports --help by this exception; exit prints the help or the error to the
        // matching stream and returns the exit code.
        return app.exit(error, out, err);
    }
    // Counts the option rather than testing its value, so --campaign 0 also goes to CampaignTool.
    // This branch returns before Resolve, so the ranges and talent texts below concern batches
    // only.
    if (app.count("--campaign") > 0) {
        campaign.seed = options.seed;
        campaign.framesPerSecond = options.framesPerSecond;
        campaign.json = options.json;
        campaign.forceProgress = progress;
        campaign.noProgress = noProgress;
        return CampaignTool::Run(campaign, out, err);
    }
    if (healthPotions >= 0) {
        options.healthPotions = healthPotions;
    }
    if (manaPotions >= 0) {
        options.manaPotions = manaPotions;
    }
    if (const std::string problem = options.Resolve(talentTexts); !problem.empty()) {
        err << "spellcrypt-sim: " << problem << "\n";
        return 2;
    }
    // --no-progress wins over --progress; with neither, the bar needs at least 20 runs and a
    // terminal.
    const bool showProgress = !noProgress && (progress || (options.runs >= 20 && ::isatty(STDERR_FILENO)));
    const auto start = std::chrono::steady_clock::now();
    const SimTotals totals = Play(options, [&](int done) {
        // Redraws at every fifth run and at the last: 23 runs draw at 5, 10, 15, 20 and 23.
        if (showProgress && (done % 5 == 0 || done == options.runs)) {
            Progress(err, done, options.runs);
        }
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.json) {
        out << totals.Json(options, wall).dump(2) << "\n";
    } else {
        totals.PrintTable(out, options, wall);
    }
    return 0;
}
