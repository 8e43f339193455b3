/*
 * Declares the running sums of a batch, which start at zero, grow through Add and are read by the
 * two output methods without being changed.
 */
#pragma once

#include "SimOptions.h"
#include "scenes/CryptBotRun.h"

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// What a batch of runs added up to, for the table and for machines.
class SimTotals {
public:
    void Add(const CryptBotRun::Result& run);

    int Runs() const { return runs; }
    int Won() const { return won; }

    void PrintTable(std::ostream& out, const SimOptions& options, double wallSeconds) const;
    nlohmann::json Json(const SimOptions& options, double wallSeconds) const;

private:
    // One table line; the name is a plain pointer, so it must point to text that outlives the row,
    // as a string literal does.
    struct Row {
        const char* name;
        long long total;
    };
    std::vector<Row> Rows() const;

    int runs = 0;
    int won = 0;
    int deaths = 0;
    long long revivals = 0;
    long long spawned = 0;
    long long kills = 0;
    long long damageTaken = 0;
    long long healthPotions = 0;
    long long manaPotions = 0;
    long long casts = 0;
    long long experience = 0;
    long long levelsGained = 0;
    long long loot = 0;
    long long coins = 0;
    double gameSeconds = 0.0;
};
