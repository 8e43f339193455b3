/*
 * Sums up run results and renders the sums as a text table or as JSON. Add is called once per
 * finished run and only adds up; averages and rates are worked out at output time from the run
 * count. Both outputs take the options and the wall-clock time from the caller, since the totals
 * keep neither, and both show 0 instead of dividing when no run was added.
 */
#include "SimTotals.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>

void SimTotals::Add(const CryptBotRun::Result& run) {
    ++runs;
    // Won and died are counted separately, so deaths is not derived as runs minus won.
    won += run.won ? 1 : 0;
    deaths += run.died ? 1 : 0;
    revivals += run.revivals;
    spawned += run.spawned;
    kills += run.kills;
    damageTaken += run.damageTaken;
    healthPotions += run.healthPotions;
    manaPotions += run.manaPotions;
    casts += run.casts;
    experience += run.experience;
    levelsGained += run.levelsGained;
    loot += run.loot;
    coins += run.coins;
    gameSeconds += static_cast<double>(run.seconds);
}

// Sets the order and labels of the table; Json names its fields itself, so a new counter has to be
// added in both places.
std::vector<SimTotals::Row> SimTotals::Rows() const {
    return {{"runs won", won},
            {"deaths", deaths},
            {"revivals", revivals},
            {"monsters spawned", spawned},
            {"kills", kills},
            {"damage taken", damageTaken},
            {"health potions drunk", healthPotions},
            {"mana potions drunk", manaPotions},
            {"spells cast", casts},
            {"experience gained", experience},
            {"levels gained", levelsGained},
            {"loot gained (units)", loot},
            {"  of it bone coins", coins}};
}

void SimTotals::PrintTable(std::ostream& out, const SimOptions& options, double wallSeconds) const {
    out << "crypt " << options.crypt << " level " << options.level << ", hero level " << options.heroLevel;
    for (const auto& [talent, level] : options.talents) {
        out << ", " << Assets::Scriptts::Models::ToString(talent) << " " << level;
    }
    out << "; " << runs << " runs, seed " << options.seed << "\n\n";
    out << std::left << std::setw(24) << "" << std::right << std::setw(12) << "total" << std::setw(12)
        << "per run"
        << "\n";
    for (const Row& row : Rows()) {
        // setw holds for one output only and is repeated for each column, whereas left and right
        // persist and must be switched back for each name.
        out << std::left << std::setw(24) << row.name << std::right << std::setw(12) << row.total
            << std::setw(12) << std::fixed << std::setprecision(2)
            << (runs > 0 ? static_cast<double>(row.total) / runs : 0.0) << "\n";
    }
    // Relies on std::fixed still being set from the rows, so the precision counts decimals: 37
    // wins in 50 runs print as 74.0 %, and 2.5 seconds over them as 50.000 ms per run.
    out << "\nwon " << won << " of " << runs << " (" << std::setprecision(1)
        << (runs > 0 ? 100.0 * won / runs : 0.0) << " %); " << std::setprecision(3)
        << (runs > 0 ? 1000.0 * wallSeconds / runs : 0.0) << " ms per run\n";
}

nlohmann::json SimTotals::Json(const SimOptions& options, double wallSeconds) const {
    // Starting from object() makes a batch without talents print {} instead of null.
    nlohmann::json talents = nlohmann::json::object();
    for (const auto& [talent, level] : options.talents) {
        talents[Assets::Scriptts::Models::ToString(talent)] = level;
    }
    nlohmann::json totals = nlohmann::json::object();
    totals["runs"] = runs;
    totals["won"] = won;
    totals["deaths"] = deaths;
    totals["revivals"] = revivals;
    totals["spawned"] = spawned;
    totals["kills"] = kills;
    totals["damageTaken"] = damageTaken;
    totals["healthPotions"] = healthPotions;
    totals["manaPotions"] = manaPotions;
    totals["casts"] = casts;
    totals["experience"] = experience;
    totals["levelsGained"] = levelsGained;
    totals["loot"] = loot;
    totals["coins"] = coins;
    // Simulated time appears only here; the table has no row for it.
    totals["gameSeconds"] = gameSeconds;
    // A braced list of pairs that each start with a string becomes a JSON object. The win rate is
    // a fraction here, 0.74 where the table says 74.0 %.
    return {{"crypt", options.crypt},
            {"level", options.level},
            {"heroLevel", options.heroLevel},
            {"talents", talents},
            {"seed", options.seed},
            {"framesPerSecond", options.framesPerSecond},
            {"totals", totals},
            {"winRate", runs > 0 ? static_cast<double>(won) / runs : 0.0},
            {"msPerRun", runs > 0 ? 1000.0 * wallSeconds / runs : 0.0}};
}
