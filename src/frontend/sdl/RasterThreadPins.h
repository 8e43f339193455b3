#pragma once

#include <string>

namespace frontend {

// Gives each of Mesa's software raster threads one CPU of its own among those the process may use. The
// renderer wakes all of them at once for a frame; now and then the kernel queues two on one CPU and leaves
// another idle, and the frame then takes twice as long.
class RasterThreadPins {
public:
    // `renderer` is the GL renderer's name; only a software one is pinned.
    explicit RasterThreadPins(const std::string& renderer);
    // After each frame until the threads are found: they take their names when they start.
    void AfterFrame();
    bool Done() const { return done_; }

private:
    // False while no raster thread has been found.
    static bool Pin();

    bool done_ = false;
    int frames_ = 0;
};

} // namespace frontend
