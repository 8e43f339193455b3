/*
 * Adds up the JSON reports of several campaigns and prints the totals as tables or JSON. The
 * constructor passes each report to Add, which fills the grid of first tries and the running sums;
 * the printing methods only read them and do the divisions. Reports without runs add their seed
 * and failure but do not count as campaigns played.
 */
#include "CampaignSummary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace {

// A missing key counts as 0.
int Number(const nlohmann::json& run, const char* name) {
    return run.value(name, 0);
}

// Takes a copy because sorting would otherwise reorder the caller's list. The values 4, 9, 5 give
// 5; the values 4, 9, 6, 5 give 5.5, the mean of the middle two after sorting.
double Median(std::vector<int> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

double PerRun(double total, int runs) {
    return runs > 0 ? total / runs : 0.0;
}

} // namespace

CampaignSummary::CampaignSummary(const std::vector<nlohmann::json>& reports) {
    for (const nlohmann::json& report : reports) {
        Add(report);
    }
}

// A campaign that stopped partway has both a failure and runs, so it is listed as stopped and its
// runs still enter the sums.
void CampaignSummary::Add(const nlohmann::json& report) {
    const auto seed = report.value("seed", std::uint64_t{0});
    seeds.push_back(seed);
    if (const std::string why = report.value("failure", std::string{}); !why.empty()) {
        failures.push_back("seed " + std::to_string(seed) + ": " + why);
    }
    // Leaves here for a campaign whose process gave no report, keeping it out of the number played
    // and out of the median.
    if (!report.contains("runs")) {
        return;
    }
    // The heading needs one plan and one map rule, so they come from the first report that has
    // runs; the reports are expected to share them.
    if (plan.empty()) {
        plan = report.value("plan", std::string{});
        map = report.value("map", std::string{});
    }
    complete += report.value("gameComplete", false) ? 1 : 0;
    campaignRuns.push_back(static_cast<int>(report["runs"].size()));
    for (const nlohmann::json& run : report["runs"]) {
        const int crypt = Number(run, "crypt");
        const int level = Number(run, "level");
        // At least 1, so a run without a maximum health does not divide by zero.
        const int health = std::max(1, Number(run, "maxHealth"));
        const int damage = Number(run, "damageTaken");
        ++runs;
        // Damage is counted as a share of that run's own maximum health, which lets runs at
        // different hero levels be added: 30 damage at 120 health adds 0.25.
        damageShare += static_cast<double>(damage) / health;
        healthDrunk += Number(run, "healthPotionsDrunk");
        manaDrunk += Number(run, "manaPotionsDrunk");
        healthCrafted += Number(run, "healthPotionsCrafted");
        manaCrafted += Number(run, "manaPotionsCrafted");
        // Run numbers start at 1, so this takes the fourth run and later ones.
        if (Number(run, "run") > 3) {
            ++runsAfterThird;
            untouchedAfterThird += damage == 0 ? 1 : 0;
        }
        // The range check protects the fixed array. A run outside it has already been added to the
        // totals above and is missing only from the grid.
        if (run.value("firstTry", false) && crypt >= 0 && crypt < kCrypts && level >= 0 && level < kLevels) {
            Cell& cell = cells[crypt][level];
            ++cell.firstTries;
            cell.firstTriesWon += run.value("won", false) ? 1 : 0;
            cell.damageShare += static_cast<double>(damage) / health;
        }
    }
}

// Prints one of two views of the same cells: the mean damage share when damage is true, else the
// percentage of first tries won. Cells without a first try show "-", which also keeps both
// divisions away from zero.
void CampaignSummary::PrintGrid(std::ostream& out, const char* title, bool damage) const {
    out << title << "\n" << std::setw(7) << "crypt";
    for (int level = 0; level < kLevels; ++level) {
        out << std::setw(6) << level;
    }
    out << "\n";
    for (int crypt = 0; crypt < kCrypts; ++crypt) {
        out << std::setw(7) << crypt;
        for (const Cell& cell : cells[crypt]) {
            std::ostringstream text;
            if (cell.firstTries == 0) {
                text << "-";
            } else if (damage) {
                text << std::fixed << std::setprecision(2) << cell.damageShare / cell.firstTries;
            } else {
                // Adding half the divisor rounds the whole-number division to the nearest percent:
                // 2 wins in 3 give (200 + 1) / 3 = 67, and 1 in 3 gives 101 / 3 = 33.
                text << (100 * cell.firstTriesWon + cell.firstTries / 2) / cell.firstTries;
            }
            out << std::setw(6) << text.str();
        }
        out << "\n";
    }
}

void CampaignSummary::PrintTable(std::ostream& out) const {
    const int played = static_cast<int>(campaignRuns.size());
    out << played << " campaigns";
    // First and last in the order given, which describes a range because CampaignTool passes
    // consecutive seeds. Seeds without a report are included here but not in the campaign count.
    if (!seeds.empty()) {
        out << ", seeds " << seeds.front() << " to " << seeds.back();
    }
    out << ", map rule " << map << ", talent plan " << plan << "\n\n";
    PrintGrid(out, "first tries won, % of the campaigns that got there", false);
    out << "\n";
    PrintGrid(out, "damage taken in the first tries, x maximum health (mean)", true);
    // For an empty list both iterators are the end, so they are read only when something was
    // played.
    const auto [fewest, most] = std::minmax_element(campaignRuns.begin(), campaignRuns.end());
    out << "\n"
        << complete << " of " << played << " campaigns complete every crypt the map opens; runs per campaign "
        << Median(campaignRuns) << " (median)";
    if (played > 0) {
        out << ", " << *fewest << " to " << *most;
    }
    // fixed and two decimals stay set on the stream for the averages that follow.
    out << "\nruns after the third without damage: " << untouchedAfterThird << " of " << runsAfterThird
        << "\nper run: damage " << std::fixed << std::setprecision(2) << PerRun(damageShare, runs)
        << " x maximum health; potions drunk " << PerRun(static_cast<double>(healthDrunk), runs) << " / "
        << PerRun(static_cast<double>(manaDrunk), runs) << ", crafted before it "
        << PerRun(static_cast<double>(healthCrafted), runs) << " / "
        << PerRun(static_cast<double>(manaCrafted), runs) << " (health / mana)\n";
    for (const std::string& failure : failures) {
        out << "stopped: " << failure << "\n";
    }
}

// Gives the counts behind the percentages, so a reader can work out exact shares; damageShare is
// already the mean over the cell's first tries. The two potion entries are pairs, health first and
// then mana.
nlohmann::json CampaignSummary::Json() const {
    nlohmann::json table = nlohmann::json::array();
    for (int crypt = 0; crypt < kCrypts; ++crypt) {
        for (int level = 0; level < kLevels; ++level) {
            const Cell& cell = cells[crypt][level];
            if (cell.firstTries > 0) {
                table.push_back({{"crypt", crypt},
                                 {"level", level},
                                 {"firstTries", cell.firstTries},
                                 {"firstTriesWon", cell.firstTriesWon},
                                 {"damageShare", cell.damageShare / cell.firstTries}});
            }
        }
    }
    return {
        {"seeds", seeds},
        {"plan", plan},
        {"map", map},
        {"table", table},
        {"campaigns", campaignRuns.size()},
        {"complete", complete},
        {"runsPerCampaign", campaignRuns},
        {"runsAfterThird", runsAfterThird},
        {"untouchedAfterThird", untouchedAfterThird},
        {"damageSharePerRun", PerRun(damageShare, runs)},
        {"potionsDrunkPerRun",
         {PerRun(static_cast<double>(healthDrunk), runs), PerRun(static_cast<double>(manaDrunk), runs)}},
        {"potionsCraftedPerRun",
         {PerRun(static_cast<double>(healthCrafted), runs), PerRun(static_cast<double>(manaCrafted), runs)}},
        {"failures", failures}};
}
