/*
 * Plays the hub's loop through LoopBot and checks what the bot reports, what the save file holds
 * and what a second launch finds. The bot hands its lines to a callback, which keeps them and,
 * after a step that saves, compares the file with the record in memory. The other tests cover a
 * bot held up by an open menu and the text printed by the headless demo.
 */
#include "HubFixture.h"

#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "model/DataManagement.h"
#include "platform/Random.h"
#include "scenes/HeadlessDemo.h"
#include "scenes/LoopBot.h"
#include "scenes/SceneRegistry.h"

#include <algorithm>
#include <sstream>

using namespace Assets::Scriptts::Models;

class HubLoop : public HubFixture {
protected:
    bool Said(const std::string& prefix) const {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
    std::vector<std::string> lines;
};

TEST_F(HubLoop, FirstLaunchThroughARunToQuitAndASecondLaunchFindsItAllAsLeft) {
    // A fixed seed keeps the random draws the same from one execution to the next.
    platform::Random::Seed(7);
    // Registering again puts the real crypt in place of the fixture's stub.
    RegisterScenes();
    ASSERT_FALSE(std::filesystem::exists(SavePath()));
    // Each of these steps saves; the file must hold the record as it is in memory right after it.
    std::vector<std::string> checked;
    LoopBot bot([this, &checked](const std::string& line) {
        lines.push_back(line);
        for (const char* saving : {"chest opened", "craft: ", "shop: ", "talent: Power", "language: "}) {
            if (line.rfind(saving, 0) == 0) {
                checked.push_back(saving);
                EXPECT_EQ(*ReadSave().player, Player()) << "after " << line;
            }
        }
    });
    const bool finished = bot.RunHeadless();
    std::string played;
    for (const std::string& line : lines) {
        played += "\n  " + line;
    }
    // Adds the lines played to the message of each later failure in this test.
    SCOPED_TRACE("the loop played:" + played);
    ASSERT_TRUE(finished) << bot.Failure();

    for (const char* step :
         {"hub", "map", "run started", "back in the hub", "craft", "shop", "talent", "language", "quit"}) {
        EXPECT_TRUE(Said(step)) << step;
    }
    // The five prefixes are expected once each, so a saving step left out or repeated changes the
    // count.
    EXPECT_EQ(checked.size(), 5u);
    EXPECT_TRUE(engine::Application::QuitRequested());
    // A copy, because the reset below clears the game state this record is read from.
    const Assets::Scriptts::Models::Player left = Player();
    EXPECT_EQ(left.SelectedLanguage, Culture::English);
    EXPECT_EQ(*ReadSave().player, left) << "the file holds the record as it was left";

    // A second process: fresh game state, the same folder.
    engine::SceneManager::Reset();
    GameManager::ResetForTests();
    RegisterScenes();
    EnterHubFresh();
    EXPECT_EQ(Player(), left);
    EXPECT_EQ(Text("TalentPoints"), std::to_string(left.TalentsPointsAvailables()));
    EXPECT_FALSE(Visible("Chest")) << "the chest was opened before quitting";
}

TEST_F(HubLoop, TheBotStopsWithTheStepItCouldNotDo) {
    // The menu left open in an earlier scene keeps every station closed.
    GameManager::IsSettingsOpen = true;
    LoopBot bot;
    EXPECT_FALSE(bot.RunHeadless());
    EXPECT_EQ(bot.Failure(), "tap CryptMap (timed out)") << "the open menu covers the map";
    // The bot gives up before it reaches a step that saves.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(HubLoop, TheHeadlessDemoPrintsEveryStep) {
    std::ostringstream out;
    EXPECT_EQ(RunHeadlessDemo(out), 0) << out.str();
    // A leading newline makes a step count only at the start of a line.
    for (const char* step : {"save folder: ", "\nhub: ", "\nmap: crypt 0", "\nback in the hub", "\ncraft",
                             "\nquit: saving and leaving", "\nloop finished"}) {
        EXPECT_NE(out.str().find(step), std::string::npos) << step << " in\n" << out.str();
    }
}
