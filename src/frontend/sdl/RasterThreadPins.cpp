/*
 * Pins llvmpipe's raster threads to the CPUs the process may use, dealt out by the number in each
 * thread's name. The constructor settles from the renderer's name whether there is anything to do;
 * AfterFrame then calls Pin once a frame until it returns true or SearchFrames tries have passed.
 * Outside Linux, Pin returns true at once.
 */
#include "frontend/sdl/RasterThreadPins.h"

#include <cstdio>
#include <cstdlib>
#include <vector>
#ifdef __linux__
#include <dirent.h>
#include <sched.h>
#endif

namespace frontend {

namespace {
// The threads start with the context; if none shows up by then, there are none.
constexpr int SearchFrames = 120;
} // namespace

RasterThreadPins::RasterThreadPins(const std::string& renderer) {
    done_ = renderer.find("llvmpipe") == std::string::npos;
}

void RasterThreadPins::AfterFrame() {
    if (done_) {
        return;
    }
    done_ = Pin() || ++frames_ >= SearchFrames;
}

bool RasterThreadPins::Pin() {
#ifdef __linux__
    cpu_set_t allowed;
    // True from this and the next early returns means stop trying, not that a thread was pinned.
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) {
        return true;
    }
    std::vector<std::size_t> cpus;
    for (std::size_t cpu = 0; cpu < static_cast<std::size_t>(CPU_SETSIZE); ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            cpus.push_back(cpu);
        }
    }
    if (cpus.size() < 2) {
        return true;
    }
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) {
        return true;
    }
    bool found = false;
    while (const dirent* task = readdir(tasks)) {
        const std::string path = std::string("/proc/self/task/") + task->d_name + "/comm";
        // Skips the "." and ".." entries; a thread that ended since it was listed fails to open
        // and is passed over.
        std::FILE* file = task->d_name[0] != '.' ? std::fopen(path.c_str(), "r") : nullptr;
        if (file == nullptr) {
            continue;
        }
        char name[32] = {};
        unsigned index = 0;
        const bool raster =
            std::fgets(name, sizeof(name), file) != nullptr && std::sscanf(name, "llvmpipe-%u", &index) == 1;
        std::fclose(file);
        if (raster) {
            cpu_set_t one;
            CPU_ZERO(&one);
            // With CPUs 2, 3 and 6 allowed, llvmpipe-4 gets cpus[4 % 3], which is CPU 3; more
            // threads than CPUs wrap round and share.
            CPU_SET(cpus[index % cpus.size()], &one);
            sched_setaffinity(std::atoi(task->d_name), sizeof(one), &one);
            found = true;
        }
    }
    closedir(tasks);
    return found;
#else
    return true;
#endif
}

} // namespace frontend
