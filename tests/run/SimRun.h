#pragma once

#include <string>
#include <vector>

// The simulator's command line run in this process, with what it printed.
struct SimOutcome {
    int code;
    std::string out;
    std::string err;
};

SimOutcome RunSim(std::vector<std::string> args);
