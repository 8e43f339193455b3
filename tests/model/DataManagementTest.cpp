/*
 * Checks how the player record comes into being, is reused, is reset and survives a bad file. The
 * outcome lands in the static GameManager::Player, with GameManager::DataPath naming the file.
 * SetUp clears the record and points the path into a folder made for the test, so each test starts
 * with no player and no save. SaveHook stands in where a test needs to see whether and when a save
 * happens.
 */
#include "ModelFixture.h"

#include "platform/Log.h"

#include <filesystem>
#include <fstream>

namespace Assets::Scriptts::Models::Testing {
namespace {

class DataManagementTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Without this, InitializePlayerData would find a record in memory and keep it, as the
        // reuse test shows.
        GameManager::Player.reset();
        dir = std::filesystem::temp_directory_path() /
              ("model-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Creates the folder only. The file itself stays absent, which is what a first launch
        // looks like.
        std::filesystem::create_directories(dir);
        GameManager::DataPath = (dir / "player.pj").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        ModelTest::TearDown();
    }
    std::filesystem::path dir;
};

TEST_F(DataManagementTest, FirstLaunchCreatesTheStartingRecordWithoutWriting) {
    int saves = 0;
    // The hook holds a reference to a local, so it must not be called after the test body has
    // returned.
    DataManagement::SaveHook = [&] { ++saves; };
    DataManagement::InitializePlayerData();
    ASSERT_TRUE(GameManager::Player);
    const Player& p = player();
    // The constructor leaves Level at 0; the 1 is set by the code that creates the starting
    // record.
    EXPECT_EQ(p.Level, 1);
    EXPECT_EQ(p.CurrentExp, 0);
    EXPECT_EQ(p.CurrentHealthPotions(), 1);
    EXPECT_EQ(p.CurrentManaPotions(), 3);
    EXPECT_EQ(p.SpecialCoins(), 20);
    EXPECT_EQ(p.TalentsPointsAvailables(), 0);
    EXPECT_EQ(p.SelectedLanguage, Culture::Spanish);
    EXPECT_TRUE(p.EnableSound);
    EXPECT_FALSE(p.Name.has_value());
    EXPECT_EQ(p.LastVersion, 0);
    EXPECT_FALSE(p.IsAlive);
    for (const auto& t : p.Talents) {
        EXPECT_EQ(t.CurrentLevel, 0);
    }
    for (const auto& [zone, level] : p.ZonesStatus) {
        EXPECT_EQ(level, 0) << ToString(zone);
    }
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(std::filesystem::exists(GameManager::DataPath));
}

TEST_F(DataManagementTest, ASecondSceneReusesTheRecordInMemory) {
    DataManagement::InitializePlayerData();
    const auto* first = GameManager::Player.get();
    GameManager::Player->Level = 9;
    // Junk on disk shows that the file is not read again: the same object with Level 9 must still
    // be there.
    std::ofstream(GameManager::DataPath) << "changed meanwhile";
    DataManagement::InitializePlayerData();
    EXPECT_EQ(GameManager::Player.get(), first);
    EXPECT_EQ(GameManager::Player->Level, 9);
}

TEST_F(DataManagementTest, ResetPlayerLeavesABlankRecordAndSavesAtOnce) {
    DataManagement::InitializePlayerData();
    GameManager::Player->Level = 12;
    int saves = 0;
    int levelSeen = 0;
    DataManagement::SaveHook = [&] {
        ++saves;
        // Reads the level at the moment of saving. Seeing 1, not the old 12 or the constructor's
        // 0, proves that the new record is complete before it is saved.
        levelSeen = GameManager::Player->Level;
    };
    DataManagement::ResetPlayer();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(levelSeen, 1);
    // A reset is not a first launch: sound is off and every row is empty, where a first launch
    // gives sound, 20 coins and some potions.
    EXPECT_FALSE(player().EnableSound);
    for (const auto& row : player().Inventory) {
        EXPECT_EQ(row.Quantity, 0) << ToString(row.Id);
    }
    EXPECT_EQ(player().Talents.Count(), 18);
}

TEST_F(DataManagementTest, ConstructorLeavesLevelZeroForTheCreatorToSet) {
    const Player fresh;
    EXPECT_EQ(fresh.Level, 0);
    EXPECT_FALSE(fresh.EnableSound);
    EXPECT_EQ(fresh.Inventory.Count(), 10);
    EXPECT_EQ(fresh.ZonesStatus.Count(), 7);
}

TEST_F(DataManagementTest, UnreadableFileWithoutAReaderFallsBackWithAWarning) {
    std::ofstream(GameManager::DataPath) << "not a graph";
    platform::LogCapture log;
    DataManagement::LoadData();
    ASSERT_TRUE(GameManager::Player);
    // 20 coins identify the starting record, since a merely constructed one would not have passed
    // through the creator.
    EXPECT_EQ(player().SpecialCoins(), 20);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find(GameManager::DataPath), std::string::npos);
}

} // namespace
} // namespace Assets::Scriptts::Models::Testing
