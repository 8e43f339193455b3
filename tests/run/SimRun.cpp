/*
 * Runs the simulator's entry point inside the test process, with string streams in place of the
 * console, and returns its exit code and texts.
 */
#include "SimRun.h"

#include "SimTool.h"

#include <sstream>

SimOutcome RunSim(std::vector<std::string> args) {
    args.insert(args.begin(), "spellcrypt-sim");
    // These pointers stay good only while args is left alone, so the program name goes in first.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int code = SimTool::Main(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}
