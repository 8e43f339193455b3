/*
 * Plays campaigns in forked child processes and gathers their JSON reports through files in a
 * scratch folder. Play keeps up to the given number of children running, waits for one to end,
 * collects its report and starts the next seed. PlayChild writes the file and exits with a status;
 * Collect turns the status and the file into either the report or a failure entry.
 */
#include "CampaignPool.h"

#include "CampaignReport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Has no "runs" key, which is how CampaignSummary tells a campaign without a report from one that
// stopped partway.
nlohmann::json Failure(std::uint64_t seed, const std::string& what) {
    return {{"seed", seed}, {"failure", what}};
}

// In the child: play, write the report, and leave without running the parent's exit handlers.
[[noreturn]] void PlayChild(Campaign::Options options, std::uint64_t seed,
                            const std::filesystem::path& file) {
    int code = 1;
    // An exception must not leave this function, or the child would unwind into its copy of the
    // parent's code.
    try {
        options.seed = seed;
        const auto start = std::chrono::steady_clock::now();
        const Campaign::Outcome outcome = Campaign::Play(options);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The stream is closed at the end of the try block, which writes out its buffer; _exit
        // would not do that.
        std::ofstream out(file);
        out << CampaignReport(options, outcome, wall).Json().dump();
        code = out.good() ? 0 : 1;
    } catch (...) {
        code = 1;
    }
    ::_exit(code);
}

// The status is checked before the file, since a child that died may have left none or only part
// of one. Parsing is set not to throw, so bad text becomes a discarded value and then a failure
// entry.
nlohmann::json Collect(std::uint64_t seed, int status, const std::filesystem::path& file) {
    if (WIFSIGNALED(status)) {
        return Failure(seed, "the campaign's process ended by signal " + std::to_string(WTERMSIG(status)));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return Failure(seed, "the campaign's process could not write its report");
    }
    std::ifstream in(file);
    nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    if (report.is_discarded()) {
        return Failure(seed, "the campaign's report is not readable JSON");
    }
    return report;
}

} // namespace

int CampaignPool::AvailableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // Counts the CPUs in the process's affinity mask, which can be fewer than the machine has.
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
        return std::max(1, CPU_COUNT(&set));
    }
    return 1;
}

std::vector<nlohmann::json> CampaignPool::Play(const Campaign::Options& options,
                                               const std::vector<std::uint64_t>& seeds, int workers,
                                               const std::function<void(int)>& onDone) {
    const std::filesystem::path folder =
        Campaign::ScratchRoot() / ("spellcrypt-seeds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<nlohmann::json> reports(seeds.size());
    // Maps a child to its seed's index, because children end in any order while reports must
    // follow the order of the seeds.
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    int done = 0;
    auto fileOf = [&](std::size_t i) { return folder / (std::to_string(i) + ".json"); };
    while (next < seeds.size() || !running.empty()) {
        // Fills the free places. With 10 seeds and 4 workers, four children start at once and each
        // one that ends makes room for the next. A worker count below 1 is taken as 1, so the loop
        // still advances.
        while (next < seeds.size() && static_cast<int>(running.size()) < std::max(1, workers)) {
            const pid_t child = ::fork();
            if (child == 0) {
                // Does not return, so a child never goes on to fork or wait itself.
                PlayChild(options, seeds[next], fileOf(next));
            }
            // A failed fork uses up its seed: it gets a failure entry, counts as done and is not
            // tried again.
            if (child < 0) {
                reports[next] = Failure(seeds[next], "no process could be started for the campaign");
                ++done;
                if (onDone) {
                    onDone(done);
                }
            } else {
                running[child] = next;
            }
            ++next;
        }
        // Only reached with no seeds left, when the last forks failed; waiting would have no child
        // to wait for.
        if (running.empty()) {
            continue;
        }
        int status = 0;
        const pid_t ended = ::waitpid(-1, &status, 0);
        if (ended < 0) {
            for (const auto& [pid, i] : running) {
                reports[i] = Failure(seeds[i], "the campaign's process was lost");
            }
            running.clear();
            continue;
        }
        // waitpid(-1) takes any child of the process, so one that was not started here is passed
        // over.
        const auto found = running.find(ended);
        if (found == running.end()) {
            continue;
        }
        reports[found->second] = Collect(seeds[found->second], status, fileOf(found->second));
        running.erase(found);
        ++done;
        if (onDone) {
            onDone(done);
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return reports;
}
