/*
 * Tests saving and loading against a real folder, including the ways a disk can fail. Each test
 * gets its own temporary folder and points the game's data path into it, then calls the same save
 * and load functions as the game and compares the bytes, the other files left in the folder and
 * the warnings. Permissions, a file size limit and child processes killed in the middle of writing
 * stand for a full or locked disk and a sudden end. In all of these a readable save must remain,
 * and the game must go on.
 */
#include "SaveFixtures.h"
#include "TempDir.h"

#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/save/SaveBackups.h"
#include "model/save/SaveFile.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <regex>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Assets::Scriptts::Models;
using namespace SaveFixtures;
namespace fs = std::filesystem;

namespace {

class DataManagementDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The path, the record and the save session are shared by the whole process; resetting at
        // both ends keeps tests apart.
        GameManager::ResetForTests();
        GameManager::DataPath = File("player.pj");
    }
    void TearDown() override { GameManager::ResetForTests(); }

    std::string File(const std::string& name) const { return (dir_ / name).string(); }

    // Every name in the folder but the save itself.
    std::vector<std::string> Others() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            if (entry.path().filename() != "player.pj") {
                names.push_back(entry.path().filename().string());
            }
        }
        // A folder is listed in no fixed order, so names are sorted before they are compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Makes a new object each time, so the record is not the one the session remembers as read
    // from disk.
    static void Hold(const Player& player) { GameManager::Player = std::make_shared<Player>(player); }

    TempDir dir_;
};

TEST_F(DataManagementDisk, SaveThenLoadGivesTheRecordBackWithNothingLeftBeside) {
    Hold(PlayedPlayer());
    DataManagement::SaveData();
    // Without this the check below could pass on the old record, even if the load did nothing.
    GameManager::Player.reset();
    platform::LogCapture log;
    DataManagement::LoadData();
    ASSERT_TRUE(GameManager::Player);
    EXPECT_EQ(*GameManager::Player, PlayedPlayer());
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_TRUE(Others().empty());
}

TEST_F(DataManagementDisk, AFileKeepsTheLibraryNameItWasReadWith) {
    WriteBytes(GameManager::DataPath, ReadBytes(DataFile("new.pj")));
    DataManagement::LoadData();
    // Saved unchanged, the file must come out byte for byte the same, including the library name
    // it was read with.
    DataManagement::SaveData();
    EXPECT_EQ(ReadBytes(GameManager::DataPath), ReadBytes(DataFile("new.pj")));

    fs::remove(GameManager::DataPath);
    GameManager::Player.reset();
    DataManagement::LoadData();
    DataManagement::SaveData();
    // With no file, the load starts a new record. It is written with the default library name; the
    // one remembered from the earlier file belongs to the earlier record and must not be used.
    EXPECT_EQ(ReadBytes(GameManager::DataPath), SaveFile::Write(NewPlayer()));
}

TEST_F(DataManagementDisk, RepeatedSavesFollowTheRecordAsItChanges) {
    Hold(PlayedPlayer());
    // The values change inside the same object, so whatever the session keeps for writing must
    // follow the contents and not just the pointer.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        *GameManager::Player = RandomPlayer(seed);
        DataManagement::SaveData();
        ASSERT_EQ(*SaveFile::Read(ReadBytes(GameManager::DataPath)).player, RandomPlayer(seed)) << seed;
    }
}

TEST_F(DataManagementDisk, ResetSessionPutsBackEveryValueTheSavePathRemembers) {
    Hold(PlayedPlayer());
    DataManagement::SaveData();
    GameManager::DataPath = File("fifo");
    // A fifo is not a regular file, and a plain open for reading would wait for a writer. The load
    // leaves it where it is and remembers the path as one not to save over.
    ASSERT_EQ(mkfifo(GameManager::DataPath.c_str(), 0644), 0);
    platform::LogCapture log;
    DataManagement::LoadData();
    GameManager::DataPath = File("mended.pj");
    // A record that has to be mended on loading, which fills both mended values, under a library
    // name of its own, which fills readLibrary.
    WriteBytes(GameManager::DataPath, SaveFile::Write(ShapedPlayer("null-talents"), "Other, Version=1.0"));
    DataManagement::LoadData();
    DataManagement::SaveHook = [] {};

    // A reference, so the same name shows the session before and after the reset.
    const DataManagement::Session& session = DataManagement::CurrentSession();
    // Every value is shown to be set first; otherwise the checks after the reset would prove
    // nothing.
    EXPECT_TRUE(session.writer);
    EXPECT_FALSE(session.readRecord.expired());
    EXPECT_EQ(session.readLibrary, "Other, Version=1.0");
    EXPECT_EQ(session.keptPath, File("fifo"));
    EXPECT_FALSE(session.mendedOriginal.empty());
    EXPECT_FALSE(session.mendedCopy.empty());

    DataManagement::ResetSession();
    EXPECT_FALSE(session.writer);
    EXPECT_TRUE(session.readRecord.expired());
    EXPECT_TRUE(session.readLibrary.empty());
    EXPECT_TRUE(session.keptPath.empty());
    EXPECT_TRUE(session.mendedOriginal.empty());
    EXPECT_TRUE(session.mendedCopy.empty());
    EXPECT_FALSE(DataManagement::SaveHook);
}

// One launch of the game: fresh process state, a load, a change, two saves.
void Launch(int experience) {
    // Comes before the load, so the save that follows is the first one of a new session and may
    // make a backup.
    DataManagement::ResetSession();
    GameManager::Player.reset();
    DataManagement::LoadData();
    GameManager::Player->CurrentExp = experience;
    // The first save sets the found file aside as a backup. The second must not, or the backups
    // would hold the same launch twice.
    DataManagement::SaveData();
    DataManagement::SaveData();
}

int ExperienceIn(const std::string& path) {
    // Reads the file directly, without touching the session or the current record.
    return SaveFile::Read(ReadBytes(path)).player->CurrentExp;
}

TEST_F(DataManagementDisk, EachLaunchKeepsTheSaveItFoundAsTheNewestOfThreeBackups) {
    for (int launch = 1; launch <= 5; ++launch) {
        Launch(launch);
    }
    EXPECT_EQ(ExperienceIn(GameManager::DataPath), 5);
    for (int n = 1; n <= 3; ++n) {
        // After five launches the save holds 5 and the backups 4, 3 and 2; the record of launch 1
        // has been pushed out.
        EXPECT_EQ(ExperienceIn(SaveBackups::PathOf(GameManager::DataPath, n)), 5 - n) << n;
    }
    EXPECT_EQ(Others(),
              (std::vector<std::string>{"player.pj.backup-1", "player.pj.backup-2", "player.pj.backup-3"}));

    // A launch that finds the newest backup's record again does not push an older one out.
    Launch(5);
    // The launch before found 5 with 4 as the newest backup, so the backups became 5, 4, 3. This
    // one finds 5 again, equal to the newest, and leaves them alone, hence 6 - n.
    Launch(5);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(ExperienceIn(SaveBackups::PathOf(GameManager::DataPath, n)), 6 - n) << n;
    }
}

TEST_F(DataManagementDisk, KilledWhileRestoringEverySaveAndBackupStillLoads) {
    // Leaves 4 in the save and 3, 2, 1 in the backups, so every file involved holds a number from
    // 1 to 4.
    for (int launch = 1; launch <= 4; ++launch) {
        Launch(launch);
    }
    // A fixed seed repeats the same delays, though where each kill lands still depends on the
    // machine.
    std::mt19937 engine(20261225);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        // Must stop the test on failure: fork then gives -1, and kill with -1 would signal every
        // process this user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Goes round the backup numbers without end, so the child leaves only by being killed
            // and never runs the rest of the test.
            for (int i = 0;; ++i) {
                try {
                    SaveBackups::Restore(GameManager::DataPath, 1 + i % SaveBackups::Kept);
                } catch (const std::exception&) {
                    // A backup missing for a moment after the last kill: the next number is there.
                }
            }
        }
        // Up to 25 ms, so that over the rounds the kill lands at different steps of a restore.
        usleep(std::uniform_int_distribution<useconds_t>(0, 25000)(engine));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing changes the files while they are read.
        waitpid(child, &status, 0);
        // Fails if the child ended by itself, in which case the round would not have interrupted
        // anything.
        ASSERT_TRUE(WIFSIGNALED(status));
        // The save is always there; a backup may be missing while the ones after it move down.
        ASSERT_TRUE(fs::exists(GameManager::DataPath)) << "round " << round;
        for (int n = 0; n <= SaveBackups::Kept; ++n) {
            const std::string path =
                n == 0 ? GameManager::DataPath : SaveBackups::PathOf(GameManager::DataPath, n);
            if (!fs::exists(path)) {
                continue;
            }
            const int experience = ExperienceIn(path);
            // Each file that exists must be a complete record from one of the launches; a
            // half-written one would not read back as such.
            ASSERT_TRUE(experience >= 1 && experience <= 4) << path << " round " << round;
        }
    }
}

TEST_F(DataManagementDisk, UnreadableFileThatCannotBeMovedIsNeverSavedOver) {
    WriteBytes(GameManager::DataPath, {'x'});
    chmod(GameManager::DataPath.c_str(), 0);
    // Moving a file needs write permission on its folder, so this blocks the move while the mode
    // above blocks the reading.
    chmod(dir_.Path().c_str(), 0555);
    // A user such as root is not bound by permissions, and then the situation cannot be set up.
    const int probe = ::open(GameManager::DataPath.c_str(), O_RDONLY);
    if (probe >= 0) {
        ::close(probe);
        // Given back before leaving, because the files in the folder cannot be removed without it.
        chmod(dir_.Path().c_str(), 0755);
        GTEST_SKIP() << "this user reads and moves files whatever their permissions";
    }
    platform::LogCapture log;
    DataManagement::LoadData();
    ASSERT_TRUE(GameManager::Player);
    EXPECT_EQ(*GameManager::Player, NewPlayer());
    // From here on a save could succeed, so only the refusal remembered from the load keeps the
    // file from being replaced.
    chmod(dir_.Path().c_str(), 0755);
    DataManagement::SaveData();
    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_NE(log.Messages()[0].find("nor moved aside"), std::string::npos) << log.Messages()[0];
    EXPECT_NE(log.Messages()[1].find("not saving"), std::string::npos) << log.Messages()[1];
    // Made readable again for the test's own look at the bytes.
    chmod(GameManager::DataPath.c_str(), 0644);
    EXPECT_EQ(ReadBytes(GameManager::DataPath), std::vector<std::uint8_t>{'x'});
}

TEST_F(DataManagementDisk, TwoUnreadableFilesInOneSecondAreBothKept) {
    for (int i = 0; i < 2; ++i) {
        // One byte each, first 'a' and then 'b', so the kept files can be told apart by content.
        WriteBytes(GameManager::DataPath, {static_cast<std::uint8_t>('a' + i)});
        platform::LogCapture log;
        DataManagement::LoadData();
    }
    const auto others = Others();
    // Two loads follow so closely that names made from the time alone could be the same, and the
    // second file would replace the first.
    ASSERT_EQ(others.size(), 2u);
    // Compares contents without regard to the names or their order, and would still notice a file
    // kept twice.
    std::multiset<std::string> kept;
    for (const auto& name : others) {
        const auto bytes = ReadBytes(File(name));
        kept.emplace(bytes.begin(), bytes.end());
    }
    EXPECT_EQ(kept, (std::multiset<std::string>{"a", "b"}));
}

// Writes stop short past `limit` bytes, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        // Passing the limit sends this signal, which ends the process by default. Ignored, it lets
        // the write fail with an error that the save code can handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        // Only the soft limit is lowered; a process may raise that again up to the hard limit
        // without special rights.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so the signal is still ignored for as long as the low limit
        // holds.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(DataManagementDisk, SaveThatCannotBeWrittenLeavesTheOldFileAndTheGameGoesOn) {
    Hold(NewPlayer());
    DataManagement::SaveData();
    const auto before = ReadBytes(GameManager::DataPath);
    Hold(PlayedPlayer());
    {
        // Smaller than the played record's file, so the write breaks off part of the way. The
        // limit holds for the whole process, so it lives in a block of its own.
        FileSizeLimit full(4096);
        platform::LogCapture log;
        DataManagement::SaveData();
        ASSERT_EQ(log.Messages().size(), 1u);
        EXPECT_NE(log.Messages()[0].find("the previous save is kept"), std::string::npos)
            << log.Messages()[0];
        EXPECT_NE(log.Messages()[0].find(GameManager::DataPath), std::string::npos) << log.Messages()[0];
    }
    EXPECT_EQ(ReadBytes(GameManager::DataPath), before);
    // The part already written must be cleared away too.
    EXPECT_TRUE(Others().empty());
    // The failed save costs nothing in memory, so the record can still be saved later.
    EXPECT_EQ(*GameManager::Player, PlayedPlayer());

    // With the limit gone the same record saves, so the failure has not blocked later saves.
    DataManagement::SaveData();
    EXPECT_EQ(*SaveFile::Read(ReadBytes(GameManager::DataPath)).player, PlayedPlayer());
}

TEST_F(DataManagementDisk, SaveIntoAReadOnlyFolderWarnsAndKeepsTheOldFile) {
    Hold(NewPlayer());
    DataManagement::SaveData();
    const auto before = ReadBytes(GameManager::DataPath);
    Hold(PlayedPlayer());
    chmod(dir_.Path().c_str(), 0555);
    // Tries to create a file, because the mode does not hold back a user such as root; the test is
    // then skipped.
    const int probe = ::open(File("probe").c_str(), O_CREAT | O_WRONLY, 0644);
    if (probe >= 0) {
        ::close(probe);
        chmod(dir_.Path().c_str(), 0755);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    platform::LogCapture log;
    DataManagement::SaveData();
    // Before the checks, since a failed ASSERT returns at once and would leave the folder locked.
    chmod(dir_.Path().c_str(), 0755);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find("the previous save is kept"), std::string::npos) << log.Messages()[0];
    EXPECT_EQ(ReadBytes(GameManager::DataPath), before);
}

TEST_F(DataManagementDisk, SaveWhereNoFolderCanBeWarnsAndTheGameGoesOn) {
    Hold(NewPlayer());
    DataManagement::SaveData();
    const auto before = ReadBytes(GameManager::DataPath);
    // Runs through the save itself, which is a regular file, so the folder named here cannot be
    // created.
    GameManager::DataPath = File("player.pj/inside/player.pj");
    platform::LogCapture log;
    DataManagement::SaveData();
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find(GameManager::DataPath), std::string::npos) << log.Messages()[0];
    EXPECT_EQ(ReadBytes(File("player.pj")), before);
    EXPECT_TRUE(GameManager::Player);
}

TEST_F(DataManagementDisk, KilledWhileSavingTheLastOrTheNewRecordLoadsEveryTime) {
    std::mt19937 engine(20261223);
    int lastSeen = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Hold(PlayedPlayer());
            for (int i = 1;; ++i) {
                // Grows within a round and from one round to the next: the third save of round 2
                // holds 2000003. A save older than the last one seen would therefore show as a
                // smaller number.
                GameManager::Player->CurrentExp = round * 1000000 + i;
                DataManagement::SaveData();
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 25000)(engine));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        if (!fs::exists(GameManager::DataPath)) {
            // The file may be missing only until a first save has been completed; after that, one
            // version or the other must be there.
            ASSERT_EQ(lastSeen, 0) << "the save vanished in round " << round;
            continue;
        }
        GameManager::Player.reset();
        platform::LogCapture log;
        DataManagement::LoadData();
        // A warning would mean that the load had to work around a damaged file.
        ASSERT_TRUE(log.Messages().empty()) << "round " << round << ": " << log.Messages()[0];
        Player expected = PlayedPlayer();
        // The experience is the one value the child changes, so it is taken over and everything
        // else must match exactly.
        expected.CurrentExp = GameManager::Player->CurrentExp;
        ASSERT_EQ(*GameManager::Player, expected) << "round " << round;
        // Equal is allowed, because a child may be killed before its first save is in place.
        ASSERT_GE(GameManager::Player->CurrentExp, lastSeen) << "round " << round;
        lastSeen = GameManager::Player->CurrentExp;
    }
    // Guards against a run in which no child ever got a save done and the checks above were all
    // skipped.
    EXPECT_GT(lastSeen, 0);
}

} // namespace
