#pragma once

#include "model/TalentsTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What one batch of simulated runs plays.
struct SimOptions {
    int crypt = 0;
    int level = 0;
    int runs = 100;
    std::uint64_t seed = 1;
    int heroLevel = 1;
    std::vector<std::pair<Assets::Scriptts::Models::TalentsTypes, int>> talents;
    // Carried into each run; a new player's stock when unset.
    std::optional<int> healthPotions;
    std::optional<int> manaPotions;
    int framesPerSecond = 30;
    bool json = false;
    // Progress on standard error: on for long batches at a terminal unless told.
    std::optional<bool> progress;

    // Checks the ranges and turns "Name=level" talent texts into talents; an empty result is success,
    // otherwise the message says what is wrong and where.
    std::string Resolve(const std::vector<std::string>& talentTexts);
};
