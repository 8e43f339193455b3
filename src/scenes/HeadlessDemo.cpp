/*
 * Registers the scenes, lets a LoopBot play through them while flushing each line it reports to
 * the stream, and turns the result into an exit code.
 */
#include "scenes/HeadlessDemo.h"

#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "scenes/LoopBot.h"
#include "scenes/SceneRegistry.h"

#include <ostream>

int RunHeadlessDemo(std::ostream& out) {
    RegisterScenes();
    out << "save folder: " << engine::Application::PersistentDataPath() << "\n";
    LoopBot bot([&out](const std::string& line) { out << line << "\n" << std::flush; });
    const bool finished = bot.RunHeadless();
    out << (finished ? "loop finished" : "loop stopped: " + bot.Failure()) << "\n";
    return finished ? 0 : 1;
}
