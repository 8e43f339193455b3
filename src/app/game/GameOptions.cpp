/*
 * Binds the command line to a GameOptions record through CLI11, so an option left out keeps the
 * default its field already has. The caller goes on only when nullopt comes back; a number means
 * the text is printed and the process should end with it.
 */
#include "GameOptions.h"

#include <CLI/CLI.hpp>

std::optional<int> GameOptions::Parse(int argc, char** argv, GameOptions& options) {
    CLI::App app{
        "Spellcrypt: a spell-casting crypt crawler. Normal play takes no option; these are for tests."};
    app.add_flag("--autoplay", options.autoplay,
                 "a bot plays the whole loop: hub, crypt run, chest, shop, quit");
    app.add_option("--frames", options.frames, "stop after N frames (each then lasts 1/60 s of game time)")
        ->check(CLI::PositiveNumber);
    app.add_option("--screenshot", options.screenshot, "write a PNG of the last frame to FILE");
    app.add_option("--speed", options.speed, "game time runs K times faster")
        ->check(CLI::Range(0.0f, 100.0f));
    app.add_option("--seed", options.seed, "seed of the random generator (reproducible runs)");
    app.add_flag("--stats", options.stats, "print start-up time, frame rate and peak memory at exit");
    app.add_flag("--demo", options.demo, "show the front end's own test room instead of the game");
    app.add_option("--width", options.width, "window width in pixels")->check(CLI::Range(160, 7680));
    app.add_option("--height", options.height, "window height in pixels")->check(CLI::Range(120, 4320));
    app.add_flag("--fullscreen", options.fullscreen, "start in fullscreen (F11 toggles)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help arrives here as well, because CLI11 throws for it: exit prints the help and returns
        // 0, or prints the error and returns a nonzero code.
        return app.exit(error);
    }
    return std::nullopt;
}
