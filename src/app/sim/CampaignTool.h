#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// spellcrypt-sim --campaign: plays a campaign and prints it; returns the exit code.
class CampaignTool {
public:
    struct Request {
        int runs = 0;
        std::uint64_t seed = 1;
        // Campaigns with the seeds seed, seed + 1, ...: more than one prints them summed up.
        int seeds = 1;
        std::string plan = "rounded";
        std::string map = "furthest";
        int framesPerSecond = 30;
        bool json = false;
        // Progress on standard error: at a terminal unless told.
        bool forceProgress = false;
        bool noProgress = false;
    };

    static int Run(const Request& request, std::ostream& out, std::ostream& err);
};
