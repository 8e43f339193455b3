/*
 * Starts the game and decides how the process ends. Options are parsed first, then the random
 * generator is seeded, the loop started, settings read from the folder the loop found, and the
 * first scene loaded; only then do frames run. What must follow the last frame sits in the
 * callback given to Run. Exit status 1 means a failed start or screenshot, 2 a failed bot, and
 * option parsing supplies its own code.
 */
#include "GameOptions.h"

#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "frontend/DemoScene.h"
#include "frontend/GameLoop.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/PlayerNotices.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "scenes/LoopBot.h"
#include "scenes/RestZoneControlsHint.h"
#include "scenes/SceneRegistry.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sys/resource.h>

namespace {

using Assets::Scriptts::Models::DataManagement;
using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::PlayerNotice;
using Assets::Scriptts::Models::PlayerNotices;

void SaveIfLoaded() {
    // Before the first scene has entered the model there is nothing of the player's to keep.
    if (GameManager::Player != nullptr && !GameManager::DataPath.empty()) {
        DataManagement::SaveData();
    }
}

// Scenes have to be registered before LoadScene is given a name, so choosing the name and
// registering are done together; a demo run skips RegisterScenes.
std::string FirstScene(bool demo) {
    if (demo) {
        frontend::DemoScene::Register();
        return frontend::DemoScene::Name;
    }
    RegisterScenes();
    return RestZoneSceneName;
}

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this in kilobytes, so PrintStats divides by 1024: 204800 becomes 200 MB.
    return usage.ru_maxrss;
}

// A run with --frames 600 gets a fixed step, no vsync and no pause on lost focus; with 0, the
// default, all three turn round, except that a bot run never pauses for focus.
frontend::GameLoop::Settings SettingsFor(const GameOptions& options) {
    frontend::GameLoop::Settings settings;
    settings.window.width = options.width;
    settings.window.height = options.height;
    settings.window.fullscreen = options.fullscreen;
    // Frame-counted runs are tests and benchmarks: a fixed step makes them repeatable, and vsync would cap
    // them.
    settings.frames = options.frames;
    settings.fixedStep = options.frames > 0;
    settings.window.vsync = options.frames <= 0;
    settings.speed = options.speed;
    settings.pauseOnFocusLoss = !options.autoplay && options.frames <= 0;
    settings.save = SaveIfLoaded;
    return settings;
}

void PrintStats(const frontend::GameLoop& loop, double seconds) {
    std::cout << "first frame: " << loop.FirstFrameSeconds() * 1000.0 << " ms\n"
              << "frames: " << loop.FramesRun() << " in " << seconds << " s ("
              << static_cast<double>(loop.FramesRun()) / seconds << " fps)\n"
              << "peak memory: " << PeakMemoryKb() / 1024 << " MB\n";
}

} // namespace

int main(int argc, char** argv) {
    GameOptions options;
    if (auto exit = GameOptions::Parse(argc, argv, options)) {
        return *exit;
    }
    // Seeding precedes Start and the first scene so that numbers drawn by either already follow
    // the seed.
    if (options.seed) {
        platform::Random::Seed(*options.seed);
    }
    frontend::GameLoop loop;
    std::string error;
    if (!loop.Start(SettingsFor(options), error)) {
        std::cerr << "spellcrypt: " << error << '\n';
        return 1;
    }
    const std::string& folder = loop.DataDirectory();
    if (folder.empty()) {
        PlayerNotices::Post(PlayerNotice::NoDataFolder);
    }
    if (platform::Settings::Load(folder).broken) {
        PlayerNotices::Post(PlayerNotice::SettingsReset);
    }
    // Looked up before the scene loads, so a save written during this run does not count. The name
    // is joined without a separator, so a folder that is not empty must end in one.
    const bool firstStart = folder.empty() || !std::filesystem::exists(folder + "player.pj");
    std::unique_ptr<LoopBot> bot;
    if (options.autoplay && !options.demo) {
        bot =
            std::make_unique<LoopBot>([](const std::string& line) { std::cerr << "bot: " << line << '\n'; });
    }
    engine::SceneManager::LoadScene(FirstScene(options.demo));
    if (bot) {
        loop.SetBeforeTick([&bot](float dt) { bot->Step(dt); });
    }
    // The controls hint comes in the player's language for the device in hand; the hub shows it.
    RestZoneControlsHint::ShowAtStart = firstStart && !options.autoplay && options.frames <= 0;
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    // In a browser the frames run after main has returned to the page, so what follows the last frame
    // is handed over rather than written after Run.
    loop.Run([&] {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!options.screenshot.empty() && !loop.SaveScreenshot(options.screenshot, error)) {
            std::cerr << "spellcrypt: " << error << '\n';
            status = 1;
        }
        // Checked after the screenshot, so a failed bot overrides status 1 with 2.
        if (bot && bot->Failed()) {
            std::cerr << "spellcrypt: the bot failed: " << bot->Failure() << '\n';
            status = 2;
        }
        if (options.stats) {
            PrintStats(loop, seconds);
        }
        engine::SceneManager::Reset();
    });
    return status;
}
