#pragma once

#include "SimOptions.h"
#include "SimTotals.h"

#include <functional>
#include <iosfwd>

// spellcrypt-sim: plays batches of crypt runs with the bot and reports what they came to.
class SimTool {
public:
    // Parses the command line, plays the runs and prints; returns the exit code.
    static int Main(int argc, char** argv, std::ostream& out, std::ostream& err);
    // Plays the batch; `onRun` hears each finished run's index.
    static SimTotals Play(const SimOptions& options, const std::function<void(int)>& onRun = {});
};
