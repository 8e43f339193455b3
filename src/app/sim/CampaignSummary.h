#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// Campaigns of several seeds read together: the share of first tries won per crypt and level, the damage
// of those first tries, and how the campaigns went as a whole. Reads the reports `--json` prints.
class CampaignSummary {
public:
    explicit CampaignSummary(const std::vector<nlohmann::json>& reports);

    void PrintTable(std::ostream& out) const;
    nlohmann::json Json() const;
    // The campaigns that stopped, as "seed S: why".
    const std::vector<std::string>& Failures() const { return failures; }

private:
    static constexpr int kCrypts = 7;
    static constexpr int kLevels = 10;
    struct Cell {
        int firstTries = 0;
        int firstTriesWon = 0;
        double damageShare = 0.0; // sum over first tries of damage / maximum health
    };

    void Add(const nlohmann::json& report);
    void PrintGrid(std::ostream& out, const char* title, bool damage) const;

    std::string plan;
    std::string map;
    std::vector<std::uint64_t> seeds;
    std::vector<std::string> failures;
    Cell cells[kCrypts][kLevels] = {};
    std::vector<int> campaignRuns;
    int complete = 0;
    int runsAfterThird = 0;
    int untouchedAfterThird = 0;
    int runs = 0;
    double damageShare = 0.0;
    long healthDrunk = 0, manaDrunk = 0, healthCrafted = 0, manaCrafted = 0;
};
