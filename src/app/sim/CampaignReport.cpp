/*
 * Turns one campaign's outcome into a text table or a JSON object. Tally folds the run list into a
 * crypt-by-level grid, which both forms use. The report holds references to the options and the
 * outcome, so both must outlive it. The JSON is also what campaigns in child processes send back
 * and what CampaignSummary reads, so its keys are shared between them.
 */
#include "CampaignReport.h"

#include <nlohmann/json.hpp>

#include <array>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>

namespace {

// Tally uses a run's crypt and level as indexes without a check, so they must lie in 0..6 and
// 0..9. CampaignSummary has its own pair of these sizes, and the two must agree for its table to
// cover the same cells.
constexpr int kCrypts = 7;
constexpr int kLevels = 10;

// firstTryWon means something only when tries is above 0; an unplayed cell also holds false, so
// readers check tries first.
struct Cell {
    int tries = 0;
    int wins = 0;
    bool firstTryWon = false;
};

using Grid = std::array<std::array<Cell, kLevels>, kCrypts>;

// A loss followed by two wins at the same crypt and level gives 3 tries, 2 wins and firstTryWon
// false. Only the run marked firstTry sets that flag, so later wins do not change it.
Grid Tally(const std::vector<Campaign::Run>& runs) {
    Grid grid{};
    for (const Campaign::Run& run : runs) {
        Cell& cell = grid[static_cast<std::size_t>(run.crypt)][static_cast<std::size_t>(run.level)];
        if (run.firstTry) {
            cell.firstTryWon = run.won;
        }
        ++cell.tries;
        cell.wins += run.won ? 1 : 0;
    }
    return grid;
}

// Joins the goals in plan order as name=level with commas between them and none at the ends; a
// plan without goals gives an empty text.
std::string PlanText(const TalentPlan& plan) {
    std::string text;
    for (const TalentPlan::Goal& goal : plan.Goals()) {
        if (!text.empty()) {
            text += ',';
        }
        text += Assets::Scriptts::Models::ToString(goal.talent);
        text += '=';
        text += std::to_string(goal.level);
    }
    return text;
}

// "lost" is left for a run that was neither won nor ended by the hero's death.
const char* Result(const Campaign::Run& run) {
    return run.won ? "won" : run.died ? "died" : "lost";
}

} // namespace

void CampaignReport::PrintTable(std::ostream& out) const {
    out << "campaign of " << options.runs << " runs, seed " << options.seed << ", map rule "
        << (options.map == CampaignBot::MapRule::Lowest ? "lowest" : "furthest") << ", talent plan "
        << PlanText(options.plan) << "\n\n";
    out << std::right << std::setw(4) << "run" << std::setw(7) << "crypt" << std::setw(7) << "level"
        << std::setw(7) << "try" << std::setw(7) << "result" << std::setw(8) << "damage" << std::setw(10)
        << "drunk h/m" << std::setw(12) << "crafted h/m" << std::setw(8) << "coins" << std::setw(6) << "hero"
        << "\n";
    for (const Campaign::Run& run : outcome.runs) {
        // A width applies only to the next item written, so the pair is put together first and
        // padded as one text; 3 health and 1 mana potions become "3/1" in a column of 10.
        std::ostringstream drunk;
        drunk << run.healthPotionsDrunk << "/" << run.manaPotionsDrunk;
        std::ostringstream crafted;
        crafted << run.healthPotionsCrafted << "/" << run.manaPotionsCrafted;
        out << std::setw(4) << run.index << std::setw(7) << run.crypt << std::setw(7) << run.level
            << std::setw(7) << (run.firstTry ? "first" : "again") << std::setw(7) << Result(run)
            << std::setw(8) << run.damageTaken << std::setw(10) << drunk.str() << std::setw(12)
            << crafted.str() << std::setw(8) << run.coins << std::setw(6) << run.heroLevel << "\n";
    }
    out << "\n";
    PrintGrid(out);
    // A complete game is told apart from a campaign that simply used up its runs, since both end
    // without a failure.
    if (outcome.gameComplete) {
        out << "\nevery crypt the map opens is complete";
        if (!outcome.completeNotice.empty()) {
            out << "; the map says: " << outcome.completeNotice;
        }
        out << "\n";
    }
    out << "\nthe hero ends at level " << outcome.heroLevel;
    for (const auto& [name, level] : outcome.talents) {
        out << ", " << name << " " << level;
    }
    out << "\n";
    if (!outcome.failure.empty()) {
        out << "\nstopped: " << outcome.failure << "\n";
    }
    // Uses the number of runs stored, which is below the number asked for when the campaign ended
    // early.
    out << "\n"
        << outcome.runs.size() << " runs in " << std::fixed << std::setprecision(2) << wallSeconds << " s\n";
}

// Rows are crypts and columns are levels, both counted from 0. The widths match the heading: 7 for
// the crypt and 6 for each level.
void CampaignReport::PrintGrid(std::ostream& out) const {
    const Grid grid = Tally(outcome.runs);
    out << "wins/tries by crypt and level (x: lost on the first try)\n" << std::setw(7) << "crypt";
    for (int level = 0; level < kLevels; ++level) {
        out << std::setw(6) << level;
    }
    out << "\n";
    for (int crypt = 0; crypt < kCrypts; ++crypt) {
        out << std::setw(7) << crypt;
        for (const Cell& cell : grid[static_cast<std::size_t>(crypt)]) {
            std::ostringstream text;
            if (cell.tries > 0) {
                // Two wins in three tries print as "2/3" when the first was won and "2/3x" when it
                // was lost. A cell nobody tried prints "-", not "0/0".
                text << cell.wins << "/" << cell.tries << (cell.firstTryWon ? "" : "x");
            } else {
                text << "-";
            }
            out << std::setw(6) << text.str();
        }
        out << "\n";
    }
}

// CampaignSummary looks these values up by name and takes a default for a missing key, so a key
// renamed only here would turn into zeros there without an error.
nlohmann::json CampaignReport::Json() const {
    nlohmann::json runs = nlohmann::json::array();
    for (const Campaign::Run& run : outcome.runs) {
        runs.push_back({{"run", run.index},
                        {"crypt", run.crypt},
                        {"level", run.level},
                        {"firstTry", run.firstTry},
                        {"won", run.won},
                        {"died", run.died},
                        {"damageTaken", run.damageTaken},
                        {"healthPotionsDrunk", run.healthPotionsDrunk},
                        {"manaPotionsDrunk", run.manaPotionsDrunk},
                        {"healthPotionsCrafted", run.healthPotionsCrafted},
                        {"manaPotionsCrafted", run.manaPotionsCrafted},
                        {"healthPotionsBought", run.healthPotionsBought},
                        {"manaPotionsBought", run.manaPotionsBought},
                        {"talentPointsBought", run.talentPointsBought},
                        {"talentPointsSpent", run.talentPointsSpent},
                        {"spawned", run.spawned},
                        {"kills", run.kills},
                        {"coins", run.coins},
                        {"heroLevel", run.heroLevel},
                        {"maxHealth", run.maxHealth}});
    }
    nlohmann::json table = nlohmann::json::array();
    const Grid grid = Tally(outcome.runs);
    for (int crypt = 0; crypt < kCrypts; ++crypt) {
        for (int level = 0; level < kLevels; ++level) {
            const Cell& cell = grid[static_cast<std::size_t>(crypt)][static_cast<std::size_t>(level)];
            // Untried cells are left out, so a reader must take a missing crypt and level as not
            // reached, not as lost.
            if (cell.tries > 0) {
                table.push_back({{"crypt", crypt},
                                 {"level", level},
                                 {"tries", cell.tries},
                                 {"wins", cell.wins},
                                 {"firstTryWon", cell.firstTryWon}});
            }
        }
    }
    // Started as an object so that a hero without talents gives {} and not null.
    nlohmann::json talents = nlohmann::json::object();
    for (const auto& [name, level] : outcome.talents) {
        talents[name] = level;
    }
    // The seed comes from the options, which PlayChild sets to its own seed before playing. An
    // empty "failure" means the campaign did not stop on an error.
    return {{"seed", options.seed},
            {"plan", PlanText(options.plan)},
            {"map", options.map == CampaignBot::MapRule::Lowest ? "lowest" : "furthest"},
            {"framesPerSecond", options.framesPerSecond},
            {"runs", runs},
            {"table", table},
            {"gameComplete", outcome.gameComplete},
            {"completeNotice", outcome.completeNotice},
            {"heroLevel", outcome.heroLevel},
            {"talents", talents},
            {"failure", outcome.failure},
            {"wallSeconds", wallSeconds}};
}
