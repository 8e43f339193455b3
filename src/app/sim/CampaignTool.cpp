/*
 * Checks a campaign request, plays it and prints the result as a table or JSON. Run turns the
 * request into campaign options; a single seed is played in this process and reported in full,
 * while several go through PlaySeeds to CampaignPool and are summarised. Results go to out,
 * progress and errors to err, so the JSON can be piped. The exit status is 2 for a bad request, 1
 * when a campaign stopped on a failure and 0 otherwise.
 */
#include "CampaignTool.h"

#include "Campaign.h"
#include "CampaignPool.h"
#include "CampaignReport.h"
#include "CampaignSummary.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ostream>
#include <unistd.h>

namespace {

// The carriage return draws each bar over the last one. At 25 of 100, 10 of the 40 places are
// filled. done must not exceed total, or the count of dots would go negative; a total of 0 draws a
// full bar.
void ShowProgress(std::ostream& err, int done, int total, const char* what = "run") {
    constexpr int kWidth = 40;
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    err << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
        << std::string(static_cast<std::size_t>(kWidth - filled), '.') << "] " << what << " " << done << "/"
        << total << std::flush;
}

// Campaigns side by side, one process each, told together.
int PlaySeeds(const CampaignTool::Request& request, const Campaign::Options& options, bool progress,
              std::ostream& out, std::ostream& err) {
    // Consecutive seeds from the first one: seed 7 with 3 campaigns gives 7, 8 and 9.
    std::vector<std::uint64_t> seeds;
    for (int i = 0; i < request.seeds; ++i) {
        seeds.push_back(request.seed + static_cast<std::uint64_t>(i));
    }
    // Forked children get copies of the streams' buffers, so these are emptied first to keep
    // pending text from being written twice.
    out.flush();
    err.flush();
    const auto reports = CampaignPool::Play(options, seeds, CampaignPool::AvailableCpus(), [&](int done) {
        if (progress) {
            ShowProgress(err, done, request.seeds, "campaign");
        }
    });
    if (progress) {
        err << "\n";
    }
    const CampaignSummary summary(reports);
    if (request.json) {
        out << summary.Json().dump(2) << "\n";
    } else {
        summary.PrintTable(out);
    }
    for (const std::string& failure : summary.Failures()) {
        err << "spellcrypt-sim: a campaign stopped: " << failure << "\n";
    }
    // One stopped campaign is enough for status 1, although the summary has been printed.
    return summary.Failures().empty() ? 0 : 1;
}

} // namespace

int CampaignTool::Run(const Request& request, std::ostream& out, std::ostream& err) {
    if (request.runs < 1 || request.runs > 100000) {
        err << "spellcrypt-sim: --campaign " << request.runs << " is outside 1..100000\n";
        return 2;
    }
    // The lower limit also keeps Campaign from dividing by zero when it works out the frame time.
    if (request.framesPerSecond < 5 || request.framesPerSecond > 240) {
        err << "spellcrypt-sim: --fps " << request.framesPerSecond << " is outside 5..240\n";
        return 2;
    }
    Campaign::Options options;
    std::string problem;
    options.plan = TalentPlan::Parse(request.plan, problem);
    // Parse reports a bad plan through this text; empty means the plan was accepted.
    if (!problem.empty()) {
        err << "spellcrypt-sim: --plan: " << problem << "\n";
        return 2;
    }
    // Must come before the choice below, which would take any unknown word as furthest.
    if (request.map != "furthest" && request.map != "lowest") {
        err << "spellcrypt-sim: --map '" << request.map << "' is neither furthest nor lowest\n";
        return 2;
    }
    options.map = request.map == "lowest" ? CampaignBot::MapRule::Lowest : CampaignBot::MapRule::Furthest;
    options.runs = request.runs;
    options.seed = request.seed;
    options.framesPerSecond = request.framesPerSecond;
    if (request.seeds < 1 || request.seeds > 10000) {
        err << "spellcrypt-sim: --seeds " << request.seeds << " is outside 1..10000\n";
        return 2;
    }
    // noProgress wins over forceProgress; with neither, the bar appears only when standard error
    // is a terminal.
    const bool progress = !request.noProgress && (request.forceProgress || ::isatty(STDERR_FILENO));
    if (request.seeds > 1) {
        return PlaySeeds(request, options, progress, out, err);
    }
    const auto start = std::chrono::steady_clock::now();
    // Stays false when the campaign ends before its first run, so no empty line is written for a
    // bar that was never drawn.
    bool shown = false;
    const Campaign::Outcome outcome = Campaign::Play(options, [&](int done) {
        if (progress) {
            ShowProgress(err, done, request.runs);
            shown = true;
        }
    });
    if (shown) {
        err << "\n";
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const CampaignReport report(options, outcome, wall);
    if (request.json) {
        out << report.Json().dump(2) << "\n";
    } else {
        report.PrintTable(out);
    }
    // Comes after the report, so the runs played before the stop are still printed.
    if (!outcome.failure.empty()) {
        err << "spellcrypt-sim: the campaign stopped: " << outcome.failure << "\n";
        return 1;
    }
    return 0;
}
