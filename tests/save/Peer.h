#pragma once

#include <string>
#include <vector>

// The platform's own serializer, run as the savepeer tool under mono.
class Peer {
public:
    struct Result {
        int status = -1;
        std::string out;
    };

    // False when mcs or mono were missing at configure time or the tool is gone.
    static bool Available();
    // Runs the tool with the arguments; captures standard output.
    static Result Run(const std::vector<std::string>& args);
    // Runs it and fails the calling test unless it exits 0.
    static std::string Check(const std::vector<std::string>& args);
};
