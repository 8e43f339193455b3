/*
 * Checks the hub's crypt map: which crypts open at which levels, the texts for picked and locked
 * ones, the start of a run and the table behind them. Each test sets levels and language in the
 * player's record while entering the hub and then visits the map, which reads them. The
 * parameterised tests run through a table of level sets, while the others click crypts and let
 * time pass where the hub needs it. The chosen zone and the crypt table are static members of
 * GameManager.
 */
#include "HubFixture.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "hub/miniMapUI.h"

#include <array>

using namespace Assets::Scriptts::Models;

namespace {

// The index in both arrays is the crypt's id. The name becomes part of the test's name, so it must
// be unique and made of letters, digits or underscores.
struct MapCase {
    const char* name;
    std::array<int, 7> levels;
    // Interactable for crypts 0 to 5; shown for crypt 6.
    std::array<bool, 7> open;
};

// Crypt 0 is open from the start. Level 5 in crypt 0 opens 1 and 2, in crypt 1 it opens 3, in 2 it
// opens 4 and in 3 it opens 5; each condition stands alone, so {4, 5} opens crypt 3 while 1 stays
// shut. Level 10 closes a crypt again. Crypt 6 appears when all seven are at 10: its own 10 alone
// is not enough, nor is a 9 there with the rest complete.
const MapCase MapCases[] = {
    {"NewPlayer", {0, 0, 0, 0, 0, 0, 0}, {true, false, false, false, false, false, false}},
    {"FirstCryptAtFour", {4, 0, 0, 0, 0, 0, 0}, {true, false, false, false, false, false, false}},
    {"FirstCryptAtFive", {5, 0, 0, 0, 0, 0, 0}, {true, true, true, false, false, false, false}},
    {"FirstCryptComplete", {10, 0, 0, 0, 0, 0, 0}, {false, true, true, false, false, false, false}},
    {"SecondAndThirdAtFive", {6, 5, 5, 0, 0, 0, 0}, {true, true, true, true, true, false, false}},
    {"CryptAtNine", {9, 9, 9, 9, 9, 9, 9}, {true, true, true, true, true, true, false}},
    {"SecondAtFiveWhileFirstIsBelow", {4, 5, 0, 0, 0, 0, 0}, {true, false, false, true, false, false, false}},
    {"ThirdAtFive", {5, 0, 5, 0, 0, 0, 0}, {true, true, true, false, true, false, false}},
    {"FourthAtFive", {5, 5, 0, 5, 0, 0, 0}, {true, true, true, true, false, true, false}},
    {"OnlyTheSeventhComplete", {0, 0, 0, 0, 0, 0, 10}, {true, false, false, false, false, false, false}},
    {"SeventhAtNineOthersComplete",
     {10, 10, 10, 10, 10, 10, 9},
     {false, false, false, false, false, false, false}},
    {"SixCompleteSeventhNot", {10, 10, 10, 10, 10, 10, 0}, {false, false, false, false, false, false, false}},
    {"AllComplete", {10, 10, 10, 10, 10, 10, 10}, {false, false, false, false, false, false, true}},
};

} // namespace

class CryptMapButtons : public HubFixture, public ::testing::WithParamInterface<MapCase> {};

TEST_P(CryptMapButtons, FollowTheCryptLevels) {
    const MapCase& c = GetParam();
    EnterHub([&c](PlayerRecord& p) {
        for (std::size_t id = 0; id < 7; ++id) {
            p.ZonesStatus.Set(static_cast<ZoneTypes>(id), c.levels[id]);
        }
    });
    Visit("CryptMap");
    for (std::size_t id = 0; id < 6; ++id) {
        EXPECT_EQ(Get<engine::Button>("Cript" + std::to_string(id)).interactable, c.open[id])
            << "crypt " << id;
    }
    // The seventh is judged by whether its object is switched on, since its button stays off
    // either way.
    EXPECT_EQ(Object("Cript6").ActiveSelf(), c.open[6]);
    EXPECT_FALSE(Get<engine::Button>("Cript6").interactable) << "shown only when complete: never entered";
    for (std::size_t id = 0; id < 7; ++id) {
        // The level is written for every crypt, including the seventh while it is hidden.
        EXPECT_EQ(Object("Cript" + std::to_string(id)).Find("level")->GetComponent<engine::Label>()->text,
                  std::to_string(c.levels[id]));
    }
    EXPECT_FALSE(Visible("CriptInfo"));
}

INSTANTIATE_TEST_SUITE_P(Levels, CryptMapButtons, ::testing::ValuesIn(MapCases),
                         [](const auto& test) { return std::string(test.param.name); });

class CryptMap : public HubFixture {};

TEST_F(CryptMap, PickingACryptShowsItsTextsAndStartLoadsTheRunAfterTheTransition) {
    EnterHub([](PlayerRecord& p) {
        p.SelectedLanguage = Culture::English;
        // Level 5 here opens crypt 1, which the test clicks.
        p.ZonesStatus.Set(ZoneTypes::CriptSkeletons, 5);
    });
    bool entered = false;
    // Replaces the run with a builder that just sets the flag, so reaching the scene can be seen
    // without building an arena. The flag is a local held by reference.
    engine::SceneManager::RegisterBuilder("GameZone", [&entered](engine::Scene&) { entered = true; });
    Visit("CryptMap");
    Click("Cript1");
    ASSERT_TRUE(Visible("CriptInfo"));
    EXPECT_EQ(Text("CriptTitle"), "Beasts Cript");
    EXPECT_EQ(Text("CriptDescription"), "This cript have a huge amount of infested creatures.");
    Click("Cript0");
    EXPECT_EQ(Text("CriptTitle"), "The Castle") << "a new pick replaces the shown one";
    Click("Cript1");

    Click("BtnStartRun");
    EXPECT_EQ(GameManager::SelectedZone, ZoneTypes::CriptBeasts);
    EXPECT_EQ(Get<engine::Animator>("Transition").CurrentState(), "FadeOut");
    // The two waits enclose the one-second transition: at 0.9 s the run must not have loaded, at
    // 1.1 s it must have.
    Seconds(0.9f);
    EXPECT_FALSE(entered) << "the transition lasts a second";
    Seconds(0.2f);
    EXPECT_TRUE(entered);
    EXPECT_EQ(engine::SceneManager::CurrentName(), "GameZone");
}

TEST_F(CryptMap, ALockedCryptSaysWhatOpensItAndNamesANamelessOneByItsNumeral) {
    struct Case {
        Culture language;
        const char* fourth;
        const char* fifth;
    };
    const Case cases[] = {
        {Culture::English, "Unlock when reach the level 5 of the Beasts Cript.",
         "Unlock when reach the level 5 of the crypt III."},
        {Culture::Spanish, "Se desbloquea al completar el nivel 5 de la Cripta de las Bestias.",
         "Se desbloquea al completar el nivel 5 de la cripta III."},
    };
    for (const Case& c : cases) {
        // Enters the hub again for each language. The last round leaves it in Spanish, which the
        // titles after the loop rely on.
        EnterHub([&c](PlayerRecord& p) {
            p.SelectedLanguage = c.language;
            p.ZonesStatus.Set(ZoneTypes::CriptSkeletons, 5);
        });
        Visit("CryptMap");
        Frames();
        ASSERT_TRUE(Visible("Cript3Requisite"));
        EXPECT_EQ(Text("Cript3Requisite"), c.fourth);
        // Crypt 4 is opened by the crypt with id 2, which has no name in the texts, so its numeral
        // counts from one: III.
        EXPECT_EQ(Text("Cript4Requisite"), c.fifth);
        // A space before the full stop would show that an empty name had been put into the
        // sentence.
        EXPECT_EQ(Text("Cript5Requisite").find(" ."), std::string::npos) << Text("Cript5Requisite");
    }
    Click("Cript2");
    Frames();
    EXPECT_EQ(Text("CriptTitle"), "Cripta III") << "a crypt the text table leaves nameless";
    Click("Cript1");
    Frames();
    EXPECT_EQ(Text("CriptTitle"), "Cripta de las Bestias");
}

TEST_F(CryptMap, BuildsTheCryptTableWhenMissingAndKeepsIt) {
    EnterHub();
    // The test proves something only if no table exists before the first visit.
    ASSERT_FALSE(GameManager::Zones);
    Visit("CryptMap");
    ASSERT_TRUE(GameManager::Zones);
    // Kept to compare after the second visit, which must reuse this table and not build another.
    const auto table = GameManager::Zones;
    Click("BtnBack");
    // Gives the hub time to return to its normal view before the map is visited again.
    Seconds(1.2f);
    Visit("CryptMap");
    EXPECT_EQ(GameManager::Zones, table);
}
