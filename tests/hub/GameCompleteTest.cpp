/*
 * Checks when the map shows its GameComplete notice and in which language. The parameterized test
 * writes seven crypt levels into a new record before the hub starts, flies to the map and compares
 * the notice's visibility with the flag in the case. The second test completes the first six
 * crypts in two languages and compares the notice's label with the caption table.
 */
#include "HubFixture.h"

#include "engine/Label.h"
#include "scenes/HubCaptions.h"

#include <array>

using namespace Assets::Scriptts::Models;

namespace {

struct EndCase {
    const char* name;
    // Indexed by the numeric ZoneTypes value. In the cases below 10 counts as complete and 9 does
    // not: a single 9 among the first six keeps the notice hidden.
    std::array<int, 7> levels;
    bool complete;
};

// The seventh crypt never opens a run, so the game ends with the first six.
const EndCase EndCases[] = {
    {"NewPlayer", {0, 0, 0, 0, 0, 0, 0}, false},
    {"AllAtNine", {9, 9, 9, 9, 9, 9, 9}, false},
    {"OneOfSixAtNine", {10, 10, 10, 10, 10, 9, 0}, false},
    {"OnlyTheSeventhComplete", {0, 0, 0, 0, 0, 0, 10}, false},
    {"SixCompleteSeventhNot", {10, 10, 10, 10, 10, 10, 0}, true},
    {"AllComplete", {10, 10, 10, 10, 10, 10, 10}, true},
};

std::string NoticeText(const engine::GameObject& notice) {
    return notice.Find("text")->GetComponent<engine::Label>()->text;
}

} // namespace

class GameCompleteNotice : public HubFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameCompleteNotice, StandsOnTheMapOnceNothingIsLeftToOpen) {
    const EndCase& c = GetParam();
    EnterHub([&c](Assets::Scriptts::Models::Player& p) {
        for (std::size_t id = 0; id < 7; ++id) {
            p.ZonesStatus.Set(static_cast<ZoneTypes>(id), c.levels[id]);
        }
    });
    Visit("CryptMap");
    EXPECT_EQ(Visible("GameComplete"), c.complete);
}

INSTANTIATE_TEST_SUITE_P(Levels, GameCompleteNotice, ::testing::ValuesIn(EndCases),
                         [](const auto& test) { return std::string(test.param.name); });

class GameCompleteLanguage : public HubFixture {};

TEST_F(GameCompleteLanguage, TheNoticeSpeaksThePlayersLanguage) {
    // Each pass makes a new record and loads the hub again, so the second language does not build
    // on the first.
    for (const Culture language : {Culture::English, Culture::Spanish}) {
        EnterHub([language](Assets::Scriptts::Models::Player& p) {
            p.SelectedLanguage = language;
            for (int id = 0; id < 6; ++id) {
                p.ZonesStatus.Set(static_cast<ZoneTypes>(id), 10);
            }
        });
        Visit("CryptMap");
        ASSERT_TRUE(Visible("GameComplete"));
        EXPECT_EQ(NoticeText(Object("GameComplete")), HubCaptions::Text(HubCaption::GameComplete, language));
    }
    // Were both captions the same text, the loop above would pass even if the language were
    // ignored.
    EXPECT_NE(HubCaptions::Text(HubCaption::GameComplete, Culture::English),
              HubCaptions::Text(HubCaption::GameComplete, Culture::Spanish));
}
