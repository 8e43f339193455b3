#pragma once

#include "Campaign.h"

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>

// A campaign told run by run, with the crypt-by-level table of tries and wins after it.
class CampaignReport {
public:
    CampaignReport(const Campaign::Options& _options, const Campaign::Outcome& _outcome, double _wallSeconds)
        : options(_options), outcome(_outcome), wallSeconds(_wallSeconds) {}

    void PrintTable(std::ostream& out) const;
    nlohmann::json Json() const;

private:
    void PrintGrid(std::ostream& out) const;

    const Campaign::Options& options;
    const Campaign::Outcome& outcome;
    double wallSeconds;
};
