/*
 * Checks what importing a save from raw bytes does to the current player and its file. Each test
 * starts with a level 3 player saved in its own temporary directory. A rejected import must leave
 * both as they were; an accepted one must replace both.
 */
#include "TempDir.h"

#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/SaveTransfer.h"
#include "model/save/SaveFile.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

using namespace Assets::Scriptts::Models;

namespace {

class SaveTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameManager::ResetForTests();
        // Set before SaveData, so that the file lands in the temporary directory.
        GameManager::DataPath = (dir_ / "player.pj").string();
        GameManager::Player = DataManagement::CreateNewPlayer();
        GameManager::Player->Level = 3;
        DataManagement::SaveData();
        saved_ = platform::Files::ReadWhole(GameManager::DataPath);
    }
    void TearDown() override { GameManager::ResetForTests(); }

    TempDir dir_;
    std::vector<std::uint8_t> saved_;
};

TEST_F(SaveTransferTest, AFileThatIsNoSaveChangesNeitherTheRecordNorTheFile) {
    std::vector<std::uint8_t> truncated = saved_;
    // Half a real save still opens correctly, so checking only its first bytes would not reject
    // it.
    truncated.resize(truncated.size() / 2);
    const std::vector<std::uint8_t> cases[] = {{}, {'h', 'e', 'l', 'l', 'o'}, truncated};
    // Compared by address only, so it shows whether Import swapped the object, not whether it
    // edited it in place.
    const Player* before = GameManager::Player.get();
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_FALSE(SaveTransfer::Import(bytes, error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty()) << "says what is wrong";
        EXPECT_EQ(GameManager::Player.get(), before);
        EXPECT_EQ(platform::Files::ReadWhole(GameManager::DataPath), saved_);
    }
}

TEST_F(SaveTransferTest, ASaveFromElsewhereBecomesTheRecordAndTheFile) {
    Player other = *DataManagement::CreateNewPlayer();
    // Differs from the 3 in SetUp, so the old record cannot pass.
    other.Level = 17;
    other.SelectedLanguage = Culture::English;
    const std::vector<std::uint8_t> bytes = SaveFile::Write(other);
    std::string error;
    ASSERT_TRUE(SaveTransfer::Import(bytes, error)) << error;
    ASSERT_NE(GameManager::Player, nullptr);
    EXPECT_EQ(GameManager::Player->Level, 17);
    EXPECT_EQ(GameManager::Player->SelectedLanguage, Culture::English);
    EXPECT_EQ(platform::Files::ReadWhole(GameManager::DataPath), bytes)
        << "byte for byte, as the player gave it";
}

} // namespace
