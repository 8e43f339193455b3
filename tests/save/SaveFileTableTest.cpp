/*
 * Puts a table of paths, from good records to folders and devices, through both the check command
 * and the game's own load and save. Each row makes one path and states what check reports, how the
 * game starts, what it logs and what lies beside the save afterwards. SetUp makes the path and
 * keeps the bytes of a regular file, so a test can later prove that the original survived in a
 * copy. The game side works on shared GameManager state, which the fixture resets around each
 * test.
 */
#include "SaveFixtures.h"
#include "TempDir.h"

#include "app/save/SaveTool.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/save/RecordMending.h"
#include "model/save/SaveFile.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace Assets::Scriptts::Models;
using namespace SaveFixtures;
namespace fs = std::filesystem;

namespace {

// What the game makes of the file at its start.
enum class Game { Loads, Mends, StartsAfresh };
// What stays beside the save once the game has saved over it: a good save becomes a backup.
enum class Beside { Backup, MendedCopy, KeptAside, LeftAlone };

struct FileCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the path as
    // their only input.
    void (*make)(const std::string& path);
    int check;        // exit status of spellcrypt-save check
    const char* says; // in what check prints
    Game game;
    const char* warning; // in the one warning the game's load gives; none when empty
    Beside beside;
};

void Bytes(const std::string& path, const Player& player) {
    WriteBytes(path, SaveFile::Write(player));
}

void Shape(const std::string& path, const char* shape) {
    Bytes(path, ShapedPlayer(shape));
}

// Rows that load or are mended expect status 0 from check, and rows that start afresh expect 1.
// Among the latter, regular files are kept aside, while the folder, the FIFO and the device link
// are left alone. Texts are matched as substrings, so a row quotes just the part that matters to
// it.
const FileCase kFiles[] = {
    {"a played record", [](const std::string& p) { Bytes(p, PlayedPlayer()); }, 0, "at level 23, 18 talents",
     Game::Loads, "", Beside::Backup},
    {"bytes after the end",
     [](const std::string& p) {
         auto bytes = SaveFile::Write(PlayedPlayer());
         // One byte after a complete graph draws a warning that counts it, but the record still
         // loads and later becomes an ordinary backup.
         bytes.push_back(0x42);
         WriteBytes(p, bytes);
     },
     0, "warning: 1 bytes after the end of the graph are ignored", Game::Loads,
     "1 bytes after the end of the graph are ignored", Beside::Backup},
    {"lists with room for hundreds of thousands",
     [](const std::string& p) {
         Player player = PlayedPlayer();
         // Capacity lies far above the number of entries, with room for 1048576 talents where 18
         // exist. The row expects a normal load without any warning.
         player.Inventory.Capacity = 400000;
         player.Talents.Capacity = 1 << 20;
         Bytes(p, player);
     },
     0, "at level 23, 18 talents, 10 inventory rows", Game::Loads, "", Beside::Backup},
    {"a null talent list", [](const std::string& p) { Shape(p, "null-talents"); }, 0,
     "mends it as it loads: Talents was null: filled as a new record's", Game::Mends,
     "mended in memory (Talents was null: filled as a new record's)", Beside::MendedCopy},
    {"a null inventory", [](const std::string& p) { Shape(p, "null-inventory"); }, 0, "Inventory was null",
     Game::Mends, "Inventory was null: filled", Beside::MendedCopy},
    {"a null crypt map", [](const std::string& p) { Shape(p, "null-zones"); }, 0, "ZonesStatus was null",
     Game::Mends, "ZonesStatus was null: filled", Beside::MendedCopy},
    {"all three collections null", [](const std::string& p) { Shape(p, "null-collections"); }, 0,
     "0 talents, 0 inventory rows, 0 crypts", Game::Mends,
     "Talents was null: filled as a new record's; Inventory was null: filled as a new record's; ZonesStatus "
     "was null",
     Beside::MendedCopy},
    {"null unlock conditions", [](const std::string& p) { Shape(p, "null-conditions"); }, 0,
     "Talents[4].UnlockConditions was null: left empty", Game::Mends, "Talents[0].UnlockConditions was null",
     Beside::MendedCopy},
    {"null entries inside the counts", [](const std::string& p) { Shape(p, "null-entries"); }, 0,
     "17 talents, 8 inventory rows", Game::Mends,
     "Talents[3] was null: dropped; Inventory[0] was null: dropped; Inventory[9] was null: dropped",
     Beside::MendedCopy},
    {"a long padded list with a null entry", [](const std::string& p) { Shape(p, "padded"); }, 0,
     "Talents[18] was null: dropped", Game::Mends, "Talents[18] was null: dropped", Beside::MendedCopy},
    {"text",
     [](const std::string& p) {
         WriteBytes(p, {'n', 'o', 't', ' ', 'a', ' ', 'g', 'r', 'a', 'p', 'h'});
     },
     1, "not an object graph", Game::StartsAfresh, "not an object graph", Beside::KeptAside},
    {"an empty file", [](const std::string& p) { WriteBytes(p, {}); }, 1, "not an object graph",
     Game::StartsAfresh, "not an object graph", Beside::KeptAside},
    {"cut short",
     [](const std::string& p) {
         auto bytes = SaveFile::Write(PlayedPlayer());
         // Two thirds of the bytes keep a valid start but lose the end of the graph.
         bytes.resize(bytes.size() * 2 / 3);
         WriteBytes(p, bytes);
     },
     1, "not an object graph", Game::StartsAfresh, "not an object graph", Beside::KeptAside},
    {"a map at the root", [](const std::string& p) { WriteBytes(p, ReadBytes(DataFile("dict-1.bin"))); }, 1,
     "the root is not a player record", Game::StartsAfresh, "the root is not a player record",
     Beside::KeptAside},
    {"a player without its level",
     [](const std::string& p) {
         auto bytes = SaveFile::Write(PlayedPlayer());
         std::string text(bytes.begin(), bytes.end());
         // Both spellings are seven characters long, so the length stored before the name still
         // holds and the graph still parses. The refusal then comes from the missing member and
         // not from broken bytes.
         text.replace(text.find("<Level>"), 7, "<Lavel>");
         WriteBytes(p, std::vector<std::uint8_t>(text.begin(), text.end()));
     },
     1, "member <Level>k__BackingField is missing", Game::StartsAfresh,
     "member <Level>k__BackingField is missing", Beside::KeptAside},
    {"a folder",
     [](const std::string& p) {
         fs::create_directory(p);
         // Gives the folder some content, so the test can see that saving left the inside
         // untouched as well.
         WriteBytes(p + "/notes.txt", {'n'});
     },
     1, "it is a directory, not a regular file", Game::StartsAfresh,
     "it is a directory, not a regular file); left as it is", Beside::LeftAlone},
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, 1,
     "it is a FIFO, not a regular file", Game::StartsAfresh,
     "it is a FIFO, not a regular file); left as it is", Beside::LeftAlone},
    {"a link to an endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, 1,
     "it is a character device, not a regular file", Game::StartsAfresh, "left as it is", Beside::LeftAlone},
    {"larger than any record",
     [](const std::string& p) { WriteBytes(p, std::vector<std::uint8_t>(5 << 20, 0)); }, 1,
     "it holds 5242880 bytes, more than the 4194304 read from such a file", Game::StartsAfresh,
     "it holds 5242880 bytes", Beside::KeptAside},
    {"a sparse gigabyte",
     [](const std::string& p) {
         WriteBytes(p, {});
         // The file must exist before truncate can extend it. Extending stores no data, yet the
         // size reads as 1073741824 bytes, which is what the messages must quote.
         ASSERT_EQ(truncate(p.c_str(), off_t{1} << 30), 0);
     },
     1, "it holds 1073741824 bytes, more than the 4194304", Game::StartsAfresh, "it holds 1073741824 bytes",
     Beside::KeptAside},
};

// Calls the tool in this process with the arguments a shell would pass, and joins both output
// streams so that a row need not say which one carries its words.
std::string Check(const std::string& path, int& status) {
    const char* argv[] = {"spellcrypt-save", "check", path.c_str()};
    std::ostringstream out;
    std::ostringstream err;
    status = SaveTool::Run(3, argv, out, err);
    return out.str() + err.str();
}

std::vector<std::string> NamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified. Sorting also puts player.pj ahead of its copies, because a
    // name sorts before longer names that begin with it.
    std::sort(names.begin(), names.end());
    return names;
}

class SaveFileTable : public testing::TestWithParam<FileCase> {
protected:
    void SetUp() override {
        GameManager::ResetForTests();
        // Set after the reset, so nothing the reset does to the shared state can undo it, and
        // before any test loads.
        GameManager::DataPath = path_;
        GetParam().make(path_);
        // symlink_status looks at the path itself and not at a link's target. Only regular files
        // are read below: a FIFO without a writer would block, and /dev/zero has no end.
        regular_ = fs::is_regular_file(fs::symlink_status(path_));
        if (regular_) {
            original_ = ReadBytes(path_);
        }
    }
    void TearDown() override { GameManager::ResetForTests(); }

    TempDir dir_;
    // Initialised from dir_, so it must stay declared after it.
    const std::string path_ = (dir_ / "player.pj").string();
    bool regular_ = false;
    std::vector<std::uint8_t> original_;
};

TEST_P(SaveFileTable, CheckSaysWhatItRead) {
    int status = -1;
    const std::string said = Check(path_, status);
    EXPECT_EQ(status, GetParam().check) << said;
    EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
}

TEST_P(SaveFileTable, TheGameStartsSaysWhyAndLosesNothing) {
    const FileCase& c = GetParam();
    // Must exist before the load, whose warning is checked below.
    platform::LogCapture log;
    DataManagement::InitializePlayerData();
    ASSERT_TRUE(GameManager::Player);
    if (c.game == Game::StartsAfresh) {
        EXPECT_EQ(*GameManager::Player, NewPlayer());
    } else {
        // The expectation comes from the same Read and Mend the game code has at hand, so this
        // checks that loading applies them, not what mending puts in. The Needed check then shows
        // that nothing is left to mend.
        Player expected = *SaveFile::Read(original_).player;
        RecordMending::Mend(expected);
        EXPECT_EQ(*GameManager::Player, expected);
        EXPECT_FALSE(RecordMending::Needed(*GameManager::Player));
    }
    if (std::string(c.warning).empty()) {
        EXPECT_TRUE(log.Messages().empty()) << log.Messages()[0];
    } else {
        // A single message has to carry both the reason and the path, however many things were
        // mended.
        ASSERT_EQ(log.Messages().size(), 1u);
        EXPECT_NE(log.Messages()[0].find(c.warning), std::string::npos) << log.Messages()[0];
        EXPECT_NE(log.Messages()[0].find(path_), std::string::npos) << log.Messages()[0];
    }

    // Taken before saving, so that a path replaced by another kind of file shows up below.
    const auto kind = fs::symlink_status(path_).type();
    DataManagement::SaveData();
    // The second save must add no further copy: the checks below still expect at most one file
    // beside the save.
    DataManagement::SaveData();
    const std::vector<std::string> names = NamesIn(dir_.Path());
    switch (c.beside) {
    case Beside::Backup:
        EXPECT_EQ(names, (std::vector<std::string>{"player.pj", "player.pj.backup-1"}));
        // After two saves the backup still holds the bytes from before the first, so the second
        // save did not overwrite it.
        EXPECT_EQ(ReadBytes(dir_ / "player.pj.backup-1"), original_);
        break;
    case Beside::MendedCopy:
    case Beside::KeptAside: {
        ASSERT_EQ(names.size(), 2u);
        // The digits in the name are not known beforehand, so the pattern fixes just their number
        // and place.
        const std::regex copy(c.beside == Beside::MendedCopy ? R"(player\.pj\.mended-\d{8}-\d{6})"
                                                             : R"(player\.pj\.unreadable-\d{8}-\d{6})");
        EXPECT_TRUE(std::regex_match(names[1], copy)) << names[1];
        // This message was logged during the load, so the name it announced must be the name of
        // the copy found after saving.
        EXPECT_NE(log.Messages()[0].find(names[1]), std::string::npos) << log.Messages()[0];
        if (regular_) {
            EXPECT_EQ(ReadBytes(dir_ / names[1]), original_);
        }
        break;
    }
    case Beside::LeftAlone:
        EXPECT_EQ(names, std::vector<std::string>{"player.pj"});
        EXPECT_EQ(fs::symlink_status(path_).type(), kind);
        if (kind == fs::file_type::directory) {
            EXPECT_EQ(NamesIn(path_), std::vector<std::string>{"notes.txt"});
        }
        EXPECT_NE(log.Messages().back().find("not saving"), std::string::npos) << log.Messages().back();
        // Leaves the test early because no record was saved here; the read-back at the end would
        // block on a FIFO or fail on a folder.
        return;
    }
    EXPECT_EQ(*SaveFile::Read(ReadBytes(path_)).player, *GameManager::Player);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFileTable, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<FileCase>& test) {
                             std::string name;
                             for (const char c : std::string(test.param.name)) {
                                 // Test names may hold only letters, digits and underscores, so "a
                                 // null talent list" becomes a_null_talent_list. Row names must
                                 // stay distinct after this change, since duplicate test names are
                                 // rejected. The cast keeps isalnum defined for negative char
                                 // values.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

} // namespace
