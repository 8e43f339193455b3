/*
 * Tests the static state of GameManager: its start values, the spawn stop, the percentage rolls,
 * the status snapshot, the scene hooks and the reset between tests. The fixture has already reset
 * the state, run Startup and loaded a new player before a test body begins, so tests about a fresh
 * process call ResetForTests again themselves. Random rolls read draws that the test has queued
 * beforehand. Because the state is static, a value left changed would reach the next test if the
 * fixture did not reset it.
 */
#include "ModelFixture.h"

namespace Assets::Scriptts::Models::Testing {
namespace {

class GameManagerTest : public ModelTest {};

// Describes the state after Startup, not after a bare reset: the item and word tables exist and
// LootedInventory has 7 rows, while Zones is still null and no status snapshot has been taken.
TEST_F(GameManagerTest, StartUpValues) {
    EXPECT_EQ(GameManager::GameVersion, 5);
    EXPECT_EQ(GameManager::GameDuration, 150);
    EXPECT_EQ(GameManager::MaxMonstersInScene, 15);
    EXPECT_EQ(GameManager::MaxZoneLevel, 10);
    EXPECT_EQ(GameManager::MonstersInScene, 0);
    EXPECT_EQ(GameManager::MonstersCounter, 0);
    EXPECT_EQ(GameManager::SelectedZone, ZoneTypes::CriptSkeletons);
    EXPECT_TRUE(GameManager::IsFirstTime);
    EXPECT_FALSE(GameManager::IsSettingsOpen);
    EXPECT_EQ(GameManager::CurrentTime, 0.0f);
    EXPECT_TRUE(GameManager::DataPath.empty());
    EXPECT_FALSE(GameManager::Zones) << "the crypt table waits for a scene";
    EXPECT_TRUE(GameManager::PlayerStatus.Empty());
    EXPECT_EQ(GameManager::PlayerPosition, ObjectHandle{});
    ASSERT_TRUE(GameManager::Items);
    ASSERT_TRUE(GameManager::Cultures);
    EXPECT_EQ(GameManager::LootedInventory.Count(), 7);
}

TEST_F(GameManagerTest, ResetForTestsDropsTablesAndStartUpRebuildsThemOnce) {
    GameManager::ResetForTests();
    EXPECT_FALSE(GameManager::Items);
    EXPECT_FALSE(GameManager::Cultures);
    EXPECT_FALSE(GameManager::Player);
    EXPECT_EQ(GameManager::LootedInventory.Count(), 0);
    GameManager::Startup();
    // The addresses tell whether the second Startup builds new tables, since equal contents alone
    // would not show it. The counter set to 4 does the same for plain values, because a Startup
    // that really ran would put it back to 0.
    const auto* items = GameManager::Items.get();
    const auto* words = GameManager::Cultures.get();
    GameManager::MonstersCounter = 4;
    GameManager::Startup();
    EXPECT_EQ(GameManager::Items.get(), items);
    EXPECT_EQ(GameManager::Cultures.get(), words);
    EXPECT_EQ(GameManager::MonstersCounter, 4) << "a second start-up does nothing";
}

// Spawning stops while the time is 30 or less, or once the scene holds 15 monsters or more. So
// 30.0 with no monsters stops, 30.01 with 14 does not, and 150.0 with 15 stops on the monster
// count alone.
TEST_F(GameManagerTest, StopSpawnEdges) {
    struct Case {
        float time;
        int monsters;
        bool stop;
    };
    const Case cases[] = {{30.0f, 0, true}, {30.01f, 14, false}, {150.0f, 15, true}, {150.0f, 16, true},
                          {0.0f, 0, true},  {31.0f, 0, false},   {29.99f, 3, true}};
    for (const auto& c : cases) {
        GameManager::CurrentTime = c.time;
        GameManager::MonstersInScene = c.monsters;
        EXPECT_EQ(GameManager::StopSpawn(), c.stop) << c.time << " s, " << c.monsters << " monsters";
    }
}

// A roll succeeds when the draw is at most the rate. The integer range runs from 1 to 100 with the
// upper end excluded, so 99 is the highest draw: a rate of 99 cannot fail, and a rate of 0 or -5
// cannot succeed because the lowest draw is 1.
TEST_F(GameManagerTest, IntegerPercentageRoll) {
    struct Case {
        int rate;
        int draw;
        bool result;
    };
    const Case cases[] = {{99, 99, true}, {150, 99, true}, {0, 1, false},  {-5, 1, false},
                          {1, 1, true},   {1, 2, false},   {50, 50, true}, {50, 51, false}};
    for (const auto& c : cases) {
        random->QueueInt(c.draw);
        EXPECT_EQ(GameManager::TryProbability(c.rate), c.result) << c.rate << " vs " << c.draw;
        // An int rate must take the integer draw. The recorded call proves which overload ran,
        // which the result alone would not show.
        EXPECT_FALSE(random->calls.back().IsFloat);
        EXPECT_EQ(random->calls.back().Min, 1.0f);
        EXPECT_EQ(random->calls.back().Max, 100.0f);
    }
}

// A float rate selects the other overload, which draws a real number and includes both ends. Here
// 100.0 can be drawn, and a draw of 1.0001 already misses a rate of 1.
TEST_F(GameManagerTest, RealPercentageRollAndCoinFlip) {
    struct Case {
        float rate;
        float draw;
        bool result;
    };
    const Case cases[] = {
        {100.0f, 100.0f, true}, {1.0f, 1.0f, true}, {1.0f, 1.0001f, false}, {12.5f, 12.5f, true}};
    for (const auto& c : cases) {
        random->QueueFloat(c.draw);
        EXPECT_EQ(GameManager::TryProbability(c.rate), c.result) << c.rate << " vs " << c.draw;
        EXPECT_TRUE(random->calls.back().IsFloat);
        EXPECT_EQ(random->calls.back().Min, 1.0f);
        EXPECT_EQ(random->calls.back().Max, 100.0f);
    }
    // The flip succeeds strictly above one half, so exactly 0.5 loses and 0.5001 wins. Spelling
    // out std::pair on the first element gives the compiler the type for the remaining braces.
    for (auto [draw, heads] : {std::pair{0.5f, false}, {0.5001f, true}, {1.0f, true}, {0.0f, false}}) {
        random->QueueFloat(draw);
        EXPECT_EQ(GameManager::TryFiftyPercent(), heads) << draw;
        EXPECT_EQ(random->calls.back().Min, 0.0f);
        EXPECT_EQ(random->calls.back().Max, 1.0f);
    }
}

TEST_F(GameManagerTest, PlayerStatusSnapshotAndFirstTimeFlag) {
    player().Level = 4;
    SetTalent(TalentsTypes::PowerGrowth, 6);
    SetTalent(TalentsTypes::UndeadArmor, 2);
    SetTalent(TalentsTypes::BodyAndSoul, 9);
    GameManager::SetPlayerStatus();
    EXPECT_FALSE(GameManager::IsFirstTime);
    // Copied into a vector so that the comparison covers the order of the entries as well as their
    // values: level first, then the three talents.
    std::vector<std::pair<std::string, int>> snapshot(GameManager::PlayerStatus.begin(),
                                                      GameManager::PlayerStatus.end());
    EXPECT_EQ(snapshot, (std::vector<std::pair<std::string, int>>{
                            {"PlayerLevel", 4}, {"PowerGrowth", 6}, {"UndeadArmor", 2}, {"BodyAndSoul", 9}}));
    player().Level = 5;
    GameManager::SetPlayerStatus();
    EXPECT_EQ(GameManager::PlayerStatus.At("PlayerLevel"), 5);
    EXPECT_EQ(GameManager::PlayerStatus.Count(), 4) << "replaced, not added to";
    // Without a player the snapshot must fail with a LookupError instead of dereferencing a null
    // pointer.
    GameManager::Player.reset();
    EXPECT_EQ(LookupMessage([] { GameManager::SetPlayerStatus(); }),
              "no player loaded to take the status snapshot from");
}

TEST_F(GameManagerTest, LeavingASceneSavesFirst) {
    // One shared log for the three hooks, so the order between saving and leaving is checked and
    // not just that both happened. The hooks hold a reference to this local vector, so they must
    // be dropped before anything else calls them; the reset in TearDown does that.
    std::vector<std::string> events;
    DataManagement::SaveHook = [&] { events.push_back("save"); };
    GameManager::LoadScene = [&](const std::string& name) { events.push_back("load " + name); };
    GameManager::QuitApplication = [&] { events.push_back("quit"); };
    GameManager::BackToRestZone();
    GameManager::ExitGame();
    EXPECT_EQ(events, (std::vector<std::string>{"save", "load RestZone", "save", "quit"}));
}

TEST_F(GameManagerTest, UnsetHooksDoNothing) {
    int saves = 0;
    DataManagement::SaveHook = [&] { ++saves; };
    // These two checks make sure the hooks really are empty, otherwise the calls below would prove
    // nothing about unset ones.
    ASSERT_FALSE(GameManager::LoadScene);
    ASSERT_FALSE(GameManager::QuitApplication);
    const Map<std::string, int> status = GameManager::PlayerStatus;
    EXPECT_NO_THROW(GameManager::BackToRestZone());
    EXPECT_NO_THROW(GameManager::ExitGame());
    EXPECT_EQ(saves, 2) << "each still saves";
    EXPECT_FALSE(GameManager::LoadScene) << "no hook appears by being called";
    EXPECT_FALSE(GameManager::QuitApplication);
    EXPECT_EQ(GameManager::PlayerStatus, status);
}

// Every value GameManager keeps, changed away from its start value, and how to tell it is back.
struct StateValue {
    // The name appears in failure messages, change moves the value off its start, and fresh is
    // true just while the value equals its start.
    const char* name;
    std::function<void()> change;
    std::function<bool()> fresh;
};

// Builds one row per value for the reset test. A new static member of GameManager needs a row
// here, or the reset test will not notice that ResetForTests forgets it. The lambdas reach static
// members and so need no captures, apart from the zone.
std::vector<StateValue> EveryStateValue() {
    using G = GameManager;
    // The row's closure shares ownership of this zone, so it outlives the reset. CurrentZone
    // therefore becomes null because it was cleared, not because the zone was destroyed.
    auto zone = std::make_shared<Zone>(Dictionary::ZoneName0, Dictionary::ZoneDescription0, std::nullopt);
    return {
        {"GameVersion", [] { G::GameVersion = 6; }, [] { return G::GameVersion == 5; }},
        {"DataPath", [] { G::DataPath = "somewhere"; }, [] { return G::DataPath.empty(); }},
        {"GameDuration", [] { G::GameDuration = 90; }, [] { return G::GameDuration == 150; }},
        {"CurrentTime", [] { G::CurrentTime = 12.5f; }, [] { return G::CurrentTime == 0.0f; }},
        {"MonstersInScene", [] { G::MonstersInScene = 3; }, [] { return G::MonstersInScene == 0; }},
        {"MaxMonstersInScene", [] { G::MaxMonstersInScene = 2; }, [] { return G::MaxMonstersInScene == 15; }},
        {"MonstersCounter", [] { G::MonstersCounter = 40; }, [] { return G::MonstersCounter == 0; }},
        {"SelectedZone", [] { G::SelectedZone = ZoneTypes::CriptBeasts; },
         [] { return G::SelectedZone == ZoneTypes::CriptSkeletons; }},
        {"CurrentZone", [zone] { G::CurrentZone = zone; }, [] { return !G::CurrentZone; }},
        {"PlayerPosition", [] { G::PlayerPosition = {7}; },
         [] { return G::PlayerPosition == ObjectHandle{}; }},
        {"CameraPosition", [] { G::CameraPosition = {8}; },
         [] { return G::CameraPosition == ObjectHandle{}; }},
        {"Player", [] { G::Player = DataManagement::CreateNewPlayer(); }, [] { return !G::Player; }},
        {"Items", [] { G::Items = G::SetItemsDatabase(); }, [] { return !G::Items; }},
        {"Cultures", [] { G::Cultures = G::SetUpDictionary(); }, [] { return !G::Cultures; }},
        {"LootedInventory", [] { G::LootedInventory = G::InitializeLootedInventory(); },
         [] { return G::LootedInventory == List<ItemDrop>{}; }},
        {"Zones", [] { G::InitializeZonesData(); }, [] { return !G::Zones; }},
        {"IsSettingsOpen", [] { G::IsSettingsOpen = true; }, [] { return !G::IsSettingsOpen; }},
        {"IsFirstTime", [] { G::IsFirstTime = false; }, [] { return G::IsFirstTime; }},
        {"PlayerStatus", [] { G::PlayerStatus.Add("PlayerLevel", 3); },
         [] { return G::PlayerStatus == Map<std::string, int>{}; }},
        {"MaxZoneLevel", [] { G::MaxZoneLevel = 4; }, [] { return G::MaxZoneLevel == 10; }},
        {"LoadScene", [] { G::LoadScene = [](const std::string&) {}; }, [] { return !G::LoadScene; }},
        {"QuitApplication", [] { G::QuitApplication = [] {}; }, [] { return !G::QuitApplication; }},
        {"DataManagement::SaveHook", [] { DataManagement::SaveHook = [] {}; },
         [] { return !DataManagement::SaveHook; }},
    };
}

TEST_F(GameManagerTest, ResetForTestsBringsBackEveryStartValue) {
    GameManager::ResetForTests();
    const auto values = EveryStateValue();
    for (const auto& value : values) {
        EXPECT_TRUE(value.fresh()) << value.name << " in a fresh process";
        value.change();
        // Guards the table itself: a change that left the start value in place would make the
        // check after the reset pass for no reason.
        EXPECT_FALSE(value.fresh()) << value.name << " did not change";
    }
    // The reset comes after the loop has changed all the values, so they must be restored together
    // from a fully altered state.
    GameManager::ResetForTests();
    for (const auto& value : values) {
        EXPECT_TRUE(value.fresh()) << value.name << " after the reset";
    }
    GameManager::Startup();
    EXPECT_TRUE(GameManager::Items) << "start-up runs again after a reset";
}

// The first Startup after a reset writes the rule values and counters afresh: a counter of 4 goes
// back to 0 and a maximum zone level of 3 back to 10. The data path, the clock and a player that
// was already loaded must survive it, so they may be set before Startup.
TEST_F(GameManagerTest, FirstStartUpSetsTheRulesAgainAndKeepsTheRest) {
    GameManager::ResetForTests();
    GameManager::MonstersCounter = 4;
    GameManager::MaxZoneLevel = 3;
    GameManager::IsFirstTime = false;
    GameManager::DataPath = "somewhere";
    GameManager::CurrentTime = 12.5f;
    GameManager::Player = DataManagement::CreateNewPlayer();
    GameManager::Startup();
    EXPECT_EQ(GameManager::MonstersCounter, 0);
    EXPECT_EQ(GameManager::MaxZoneLevel, 10);
    EXPECT_TRUE(GameManager::IsFirstTime);
    EXPECT_EQ(GameManager::DataPath, "somewhere");
    EXPECT_EQ(GameManager::CurrentTime, 12.5f);
    EXPECT_TRUE(GameManager::Player);
}

} // namespace
} // namespace Assets::Scriptts::Models::Testing
