#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The program's testing options; normal play takes none.
struct GameOptions {
    bool autoplay = false;
    long frames = 0;
    std::string screenshot;
    float speed = 1.0f;
    std::optional<std::uint64_t> seed;
    bool stats = false;
    bool demo = false;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    // Returns the exit code when the program should stop now (help shown, bad option), else nullopt.
    static std::optional<int> Parse(int argc, char** argv, GameOptions& options);
};
