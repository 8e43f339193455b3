#pragma once

#include "Campaign.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// Several campaigns, one per seed, each in a process of its own: the game keeps its state in one place per
// process, so processes are what lets campaigns play side by side.
class CampaignPool {
public:
    // Each campaign's report (as `--json` prints it for one seed), in the order of `seeds`. A campaign whose
    // process could not run or ended badly has only "seed" and "failure". `onDone` hears how many are done.
    static std::vector<nlohmann::json> Play(const Campaign::Options& options,
                                            const std::vector<std::uint64_t>& seeds, int workers,
                                            const std::function<void(int)>& onDone = {});

    // The CPUs this process may run on.
    static int AvailableCpus();
};
