/*
 * Exercises the file helpers on real files in a private directory: replacing a file in one step,
 * reading it whole, moving it aside and clearing up after interrupted writes. Besides the content,
 * most tests compare the list of names left in the directory, because a forgotten temporary file
 * would not show in the content. Failures are expected as FileError, with the old data still in
 * place.
 */
#include "platform/Files.h"
#include "platform/FileError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::FileError;
using platform::Files;

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time in separate
        // processes out of each other's files.
        dir_ = fs::temp_directory_path() / ("files-test-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so remains of an earlier run that ended before
        // TearDown are removed first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        // The order of directory iteration is unspecified; sorting makes the comparison stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    fs::path dir_;
};

TEST_F(FilesTest, WriteAtomicCreatesAndReplacesWithoutLeavingTemporaries) {
    const auto path = Path("player.pj");
    EXPECT_FALSE(Files::Exists(path));
    Files::WriteAtomic(path, Bytes("first"));
    EXPECT_TRUE(Files::Exists(path));
    Files::WriteAtomic(path, Bytes("second, longer"));
    EXPECT_EQ(Files::ReadWhole(path), Bytes("second, longer"));
    // Empty content is a valid write and leaves an empty file, not a missing one.
    Files::WriteAtomic(path, {});
    EXPECT_TRUE(Files::ReadWhole(path).empty());
    EXPECT_EQ(Names(), std::vector<std::string>{"player.pj"});
}

TEST_F(FilesTest, FailedReplaceKeepsTheOldContentAndRemovesTheTemporary) {
    const auto path = Path("player.pj");
    fs::create_directory(path); // a directory cannot be renamed over
    // An entry inside makes the directory non-empty and gives the test something to find unchanged
    // afterwards.
    fs::path inside = fs::path(path) / "keep";
    std::ofstream(inside) << "old";
    try {
        Files::WriteAtomic(path, Bytes("new"));
        // Reports the failure and returns without throwing, so the handler below sees only errors
        // from the write.
        FAIL() << "replace should fail";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("player.pj"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Files::ReadWhole(inside.string()), Bytes("old"));
    // The new bytes had to be written somewhere before the replace failed; that temporary must be
    // gone.
    EXPECT_EQ(Names(), std::vector<std::string>{"player.pj"});
}

TEST_F(FilesTest, WriteIntoAMissingDirectoryNamesTheReason) {
    try {
        Files::WriteAtomic(Path("missing/player.pj"), Bytes("x"));
        FAIL() << "write should fail";
    } catch (const FileError& error) {
        // The system's reason has to reach the message, not just the fact that the write failed.
        EXPECT_NE(std::string(error.what()).find("No such file"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(FilesTest, ReadWholeOfAMissingFileOrADirectoryThrows) {
    EXPECT_THROW(Files::ReadWhole(Path("none")), FileError);
    // Opening a directory for reading can succeed on Unix, so it needs to be refused separately
    // from a missing file.
    EXPECT_THROW(Files::ReadWhole(dir_.string()), FileError);
}

TEST_F(FilesTest, ReadWholeReadsLargeFilesCompletely) {
    std::vector<std::uint8_t> bytes(100000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast keeps the low byte: for i = 37, 259 becomes 3. The pattern makes lost or
        // swapped blocks likely to show, unlike a run of equal bytes.
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    Files::WriteAtomic(Path("big"), bytes);
    EXPECT_EQ(Files::ReadWhole(Path("big")), bytes);
}

TEST_F(FilesTest, MoveAsidePicksAnUnusedName) {
    const auto path = Path("player.pj");
    Files::WriteAtomic(path, Bytes("one"));
    EXPECT_EQ(Files::MoveAside(path, ".bad"), path + ".bad");
    Files::WriteAtomic(path, Bytes("two"));
    // The name with ".bad" is taken by the first file, so a number is added and the earlier copy
    // is not overwritten.
    EXPECT_EQ(Files::MoveAside(path, ".bad"), path + ".bad.1");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadWhole(path + ".bad"), Bytes("one"));
    EXPECT_EQ(Files::ReadWhole(path + ".bad.1"), Bytes("two"));
    // Both files were moved away, so nothing is left at the path and the call throws.
    EXPECT_THROW(Files::MoveAside(path, ".bad"), FileError);
}

} // namespace

namespace {

TEST_F(FilesTest, RemoveInterruptedWritesTakesOnlyTheLeftoversOfThatFile) {
    const auto path = Path("player.pj");
    Files::WriteAtomic(path, Bytes("kept"));
    // The first two names have six characters after ".tmp-" and are leftovers. "long-name" has
    // nine, the next is a file set aside, and the last belongs to another file; these three must
    // stay.
    for (const char* name : {"player.pj.tmp-a1B2c3", "player.pj.tmp-ZZZZZZ", "player.pj.tmp-long-name",
                             "player.pj.unreadable-20261223-101010", "other.pj.tmp-a1B2c3"}) {
        std::ofstream(Path(name)) << "x";
    }
    EXPECT_EQ(Files::RemoveInterruptedWrites(path), 2);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"other.pj.tmp-a1B2c3", "player.pj", "player.pj.tmp-long-name",
                                        "player.pj.unreadable-20261223-101010"}));
    EXPECT_EQ(Files::ReadWhole(path), Bytes("kept"));
    // A missing directory means that there is nothing to clear up, so the result is 0 and not an
    // error.
    EXPECT_EQ(Files::RemoveInterruptedWrites(Path("missing-dir/player.pj")), 0);
}

} // namespace
