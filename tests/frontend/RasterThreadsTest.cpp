/*
 * Checks how the software renderer's threads are spread over the CPUs, by reading thread names and
 * affinity masks from Linux's /proc after a few frames have been drawn. A machine with fewer than
 * two usable CPUs skips the test before it draws.
 */
#include "FrontendFixture.h"

#include <cstdio>
#include <dirent.h>
#include <sched.h>
#include <set>
#include <vector>

namespace {

// The CPUs each of the software renderer's raster threads may run on.
std::vector<std::set<std::size_t>> RasterThreadCpus() {
    std::vector<std::set<std::size_t>> threads;
    DIR* tasks = opendir("/proc/self/task");
    while (const dirent* task = tasks != nullptr ? readdir(tasks) : nullptr) {
        const std::string path = std::string("/proc/self/task/") + task->d_name + "/comm";
        // The dot check passes over "." and ".."; a thread that ended since the listing gives a
        // null file and is skipped too.
        std::FILE* file = task->d_name[0] != '.' ? std::fopen(path.c_str(), "r") : nullptr;
        if (file == nullptr) {
            continue;
        }
        char name[32] = {};
        const bool raster =
            std::fgets(name, sizeof(name), file) != nullptr && std::string(name).rfind("llvmpipe-", 0) == 0;
        std::fclose(file);
        cpu_set_t mask;
        // The directory's name is the thread id, which sched_getaffinity accepts in place of a
        // process id.
        if (raster && sched_getaffinity(std::atoi(task->d_name), sizeof(mask), &mask) == 0) {
            std::set<std::size_t>& cpus = threads.emplace_back();
            for (std::size_t cpu = 0; cpu < static_cast<std::size_t>(CPU_SETSIZE); ++cpu) {
                if (CPU_ISSET(cpu, &mask)) {
                    cpus.insert(cpu);
                }
            }
        }
    }
    if (tasks != nullptr) {
        closedir(tasks);
    }
    return threads;
}

int ProcessCpus() {
    cpu_set_t mask;
    return sched_getaffinity(0, sizeof(mask), &mask) == 0 ? CPU_COUNT(&mask) : 0;
}

} // namespace

using RasterThreadsTest = FrontendFixture;

// Two raster threads queued on one CPU while another idles make a frame twice as long.
TEST_F(RasterThreadsTest, EachRasterThreadHasACpuOfItsOwn) {
    if (ProcessCpus() < 2) {
        GTEST_SKIP() << "one CPU: the renderer draws on the game's own thread";
    }
    Frames(3);
    const auto threads = RasterThreadCpus();
    // With no threads found, the loop and the final count would pass without checking anything.
    ASSERT_FALSE(threads.empty());
    std::set<std::size_t> taken;
    for (const std::set<std::size_t>& cpus : threads) {
        ASSERT_EQ(cpus.size(), 1u);
        taken.insert(*cpus.begin());
    }
    // With 8 threads on 4 CPUs all 4 must be taken; with 3 threads, 3 different ones.
    EXPECT_EQ(taken.size(), std::min<std::size_t>(threads.size(), static_cast<std::size_t>(ProcessCpus())));
}
