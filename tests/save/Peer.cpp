/*
 * Runs an external program under mono through the shell and returns its exit status together with
 * what it wrote to standard output. Check puts a test expectation on top of Run.
 */
#include "Peer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

namespace {

std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) {
        // A single quote cannot be escaped inside single quotes, so it closes the quoting, adds an
        // escaped quote and reopens: a'b becomes 'a'\''b'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

} // namespace

bool Peer::Available() {
    return std::string(SAVE_PEER).size() > 0 && std::filesystem::exists(SAVE_PEER) &&
           std::filesystem::exists(SAVE_MONO);
}

Peer::Result Peer::Run(const std::vector<std::string>& args) {
    std::string command = Quoted(SAVE_MONO) + " " + Quoted(SAVE_PEER);
    for (const std::string& arg : args) {
        command.push_back(' ');
        command.append(Quoted(arg));
    }
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.out.append(buffer, got);
    }
    const int status = pclose(pipe);
    // A child ended by a signal gives -1, the same status as a pipe that never opened.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Peer::Check(const std::vector<std::string>& args) {
    Result result = Run(args);
    EXPECT_EQ(result.status, 0) << "savepeer " << args.front() << " failed";
    return result.out;
}
