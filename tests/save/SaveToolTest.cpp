/*
 * Tests the save tool through its command line: dump, load-json, check, backups and restore run
 * in-process, and the tests look at the exit status, the two output streams and the files left
 * behind. Input files are written with SaveFile::Write from the shared fixture records, then
 * damaged or edited where a test needs a bad one. Expected texts and numbers come from those
 * records, so many assertions hold only while the fixtures keep their values and order.
 */
#include "SaveFixtures.h"
#include "TempDir.h"

#include "app/save/SaveTool.h"
#include "model/save/SaveBackups.h"
#include "model/save/SaveFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using namespace Assets::Scriptts::Models;
using namespace SaveFixtures;

namespace {

// What one run of the tool leaves for a test to examine: its exit status and everything it wrote
// to each stream.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Puts the program name in front, as a real command line would have it, and captures both streams
// in memory. The pointers lead into the strings of args, so args must not change once they are
// collected; as a by-value parameter it outlives the run.
Outcome Tool(std::vector<std::string> args) {
    args.insert(args.begin(), "spellcrypt-save");
    std::vector<const char*> argv;
    for (const auto& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = SaveTool::Run(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

// GoogleTest builds a new fixture object for each test, so every test has its own directory and
// file names can repeat between tests.
class SaveToolTest : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return (dir_ / name).string(); }

    void Save(const std::string& name, const Player& player, const std::string& library) const {
        WriteBytes(File(name), SaveFile::Write(player, library));
    }

    nlohmann::json Dumped(const std::string& name) const {
        const Outcome dump = Tool({"dump", File(name)});
        // An ASSERT can't be used here because it needs a function returning void. After a failed
        // dump the parse throws on the empty or partial output, which still ends the test, with
        // the tool's message already reported.
        EXPECT_EQ(dump.status, 0) << dump.err;
        return nlohmann::json::parse(dump.out);
    }

    void WriteJson(const std::string& name, const nlohmann::json& json) const {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the tool opens it.
        std::ofstream(File(name)) << json.dump(1);
    }

    TempDir dir_;
};

// Covers 49 records: the new and the played one, 40 random ones and the 7 named shapes. Comparing
// bytes rather than fields also catches a loss of capacity, version, nulls or library identity on
// the way through JSON.
TEST_F(SaveToolTest, DumpThenLoadJsonGivesTheSameFileByteForByte) {
    std::vector<std::pair<Player, std::string>> records{{NewPlayer(), ReferenceLibrary()},
                                                        {PlayedPlayer(), SaveFile::DefaultLibrary()}};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        records.emplace_back(RandomPlayer(seed), SaveFile::DefaultLibrary());
    }
    for (const std::string& shape : ShapeNames()) {
        records.emplace_back(ShapedPlayer(shape), ReferenceLibrary());
    }
    for (const auto& [player, library] : records) {
        Save("in.pj", player, library);
        const Outcome dump = Tool({"dump", File("in.pj")});
        // Both checks must stop the test: each round reuses the same file names, so going on after
        // a failure could compare files from an earlier record.
        ASSERT_EQ(dump.status, 0) << dump.err;
        std::ofstream(File("in.json")) << dump.out;
        const Outcome load = Tool({"load-json", File("in.json"), File("out.pj")});
        ASSERT_EQ(load.status, 0) << load.err;
        EXPECT_EQ(ReadBytes(File("out.pj")), ReadBytes(File("in.pj")));
    }
}

TEST_F(SaveToolTest, DumpNamesEnumValuesAndKeepsTextsAndOrder) {
    Save("played.pj", PlayedPlayer(), SaveFile::DefaultLibrary());
    const nlohmann::json json = Dumped("played.pj");
    EXPECT_EQ(json["SelectedLanguage"], "English");
    EXPECT_EQ(json["Name"], "Ñandú á€");
    // The array follows the list's order, not the ids: position 4 holds the talent with Id 3.
    EXPECT_EQ(json["Talents"][4]["nameId"], "TalentNameDefensivePosition");
    EXPECT_EQ(json["Talents"][4]["unlockRequisit"], "Requires:\n-10 points on 'Undead Armor'");
    EXPECT_EQ(json["Talents"][14]["UnlockConditions"][3],
              (nlohmann::json{{"key", "TheBestDefense"}, {"value", 3}}));
    EXPECT_EQ(json["Talents"][0]["unlockRequisit"], nullptr);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(json["ZonesStatus"][0], (nlohmann::json{{"key", "CriptSkeletons"}, {"value", 10}}));
    EXPECT_EQ(json["Inventory"][7], (nlohmann::json{{"Id", "HealthPotion"}, {"Quantity", -1}}));
    EXPECT_EQ(json["bookkeeping"]["ZonesStatus"], (nlohmann::json{{"Version", 10}, {"HashSize", 7}}));

    Player odd = NewPlayer();
    // 7 has no member name in Culture, so the dump has to fall back to the plain number instead of
    // failing or losing the value.
    odd.SelectedLanguage = static_cast<Culture>(7);
    Save("odd.pj", odd, SaveFile::DefaultLibrary());
    EXPECT_EQ(Dumped("odd.pj")["SelectedLanguage"], 7);
}

TEST_F(SaveToolTest, JsonWithoutBookkeepingBuildsCollectionsAsTheGameDoes) {
    Save("new.pj", NewPlayer(), SaveFile::DefaultLibrary());
    nlohmann::json json = Dumped("new.pj");
    // With both members gone the tool has to supply the capacities, versions and library itself.
    // The result must equal a direct Write of the new record with its default library, so the two
    // sets of defaults have to stay in step.
    json.erase("bookkeeping");
    json.erase("library");
    WriteJson("new.json", json);
    ASSERT_EQ(Tool({"load-json", File("new.json"), File("out.pj")}).status, 0);
    EXPECT_EQ(ReadBytes(File("out.pj")), SaveFile::Write(NewPlayer()));
}

TEST_F(SaveToolTest, DumpShowsTheNullsOfAFileAsJsonNull) {
    Save("collections.pj", ShapedPlayer("null-collections"), SaveFile::DefaultLibrary());
    const nlohmann::json collections = Dumped("collections.pj");
    for (const char* member : {"Talents", "Inventory", "ZonesStatus"}) {
        EXPECT_EQ(collections[member], nullptr) << member;
        // The bookkeeping of a null collection is null as well; load-json refuses a file where the
        // two disagree.
        EXPECT_EQ(collections["bookkeeping"][member], nullptr) << member;
    }
    Save("entries.pj", ShapedPlayer("null-entries"), SaveFile::DefaultLibrary());
    const nlohmann::json entries = Dumped("entries.pj");
    EXPECT_EQ(entries["Talents"][3], nullptr);
    // Shows that the null took the place of an entry: had it been inserted, the talent with Id 3
    // would have moved on to position 5.
    EXPECT_EQ(entries["Talents"][4]["Id"], 3);
    EXPECT_EQ(entries["Inventory"][0], nullptr);
    EXPECT_EQ(entries["Inventory"][9], nullptr);
    Save("conditions.pj", ShapedPlayer("null-conditions"), SaveFile::DefaultLibrary());
    EXPECT_EQ(Dumped("conditions.pj")["Talents"][4]["UnlockConditions"], nullptr);
}

// One way to spoil a good document, with the text the error must contain. The edit is a plain
// function pointer, so its lambda can't capture anything.
struct BadJson {
    const char* name;
    void (*edit)(nlohmann::json& json);
    const char* message;
};

// Each edit breaks one rule of a dump of the new record, and each message gives the place with
// zero-based positions. 4294967296 is 2 to the power of 32, so it can't fit any 32-bit field.
// Capacity 17 is one short of the 18 talents. HashSize 0 fails at position 4 because that talent
// has one condition. Null collections are tried both ways: null bookkeeping for a present list,
// and bookkeeping left over for a null one.
const BadJson kBadJson[] = {
    {"misspelt field", [](nlohmann::json& j) { j["Levle"] = 3; }, "the document: unknown member Levle"},
    {"missing field", [](nlohmann::json& j) { j.erase("CurrentExp"); },
     "the document: member CurrentExp is missing"},
    {"text for a number", [](nlohmann::json& j) { j["Talents"][3]["CurrentLevel"] = "3"; },
     "Talents[3].CurrentLevel: expected an integer, found \"3\""},
    {"number past 32 bits", [](nlohmann::json& j) { j["Level"] = 4294967296LL; },
     "Level: 4294967296 is outside the 32-bit range"},
    {"unknown enum name", [](nlohmann::json& j) { j["Inventory"][2]["Id"] = "Gold"; },
     "Inventory[2].Id: expected a member name or a number, found \"Gold\""},
    {"repeated crypt", [](nlohmann::json& j) { j["ZonesStatus"][1]["key"] = "CriptSkeletons"; },
     "ZonesStatus[1]: key CriptSkeletons appears twice"},
    {"number for a bool", [](nlohmann::json& j) { j["IsAlive"] = 1; },
     "IsAlive: expected true or false, found 1"},
    {"capacity below count", [](nlohmann::json& j) { j["bookkeeping"]["Talents"]["Capacity"] = 17; },
     "bookkeeping.Talents: Capacity 17 is below the count 18"},
    {"null bookkeeping for a list", [](nlohmann::json& j) { j["bookkeeping"]["Talents"] = nullptr; },
     "bookkeeping.Talents: null for a collection that is not null"},
    {"bookkeeping for a null list", [](nlohmann::json& j) { j["Inventory"] = nullptr; },
     "bookkeeping.Inventory: expected null for a null collection"},
    {"entries without buckets",
     [](nlohmann::json& j) { j["bookkeeping"]["UnlockConditions"][4]["HashSize"] = 0; },
     "bookkeeping.UnlockConditions[4]: HashSize 0 cannot hold 1 entries"},
};

TEST_F(SaveToolTest, BadJsonIsRefusedWithItsPlaceAndTheOldFileKept) {
    Save("new.pj", NewPlayer(), SaveFile::DefaultLibrary());
    const nlohmann::json good = Dumped("new.pj");
    // The file to protect holds the played record while the bad documents come from the new one,
    // so even a load that wrongly succeeded would show up as changed bytes.
    Save("keep.pj", PlayedPlayer(), SaveFile::DefaultLibrary());
    const auto kept = ReadBytes(File("keep.pj"));
    for (const BadJson& bad : kBadJson) {
        SCOPED_TRACE(bad.name);
        // A fresh copy for each case, so that an edit can't carry over and cause the next case's
        // error.
        nlohmann::json json = good;
        bad.edit(json);
        WriteJson("bad.json", json);
        const Outcome load = Tool({"load-json", File("bad.json"), File("keep.pj")});
        EXPECT_EQ(load.status, 1);
        EXPECT_NE(load.err.find(bad.message), std::string::npos) << load.err;
        EXPECT_EQ(ReadBytes(File("keep.pj")), kept);
    }
    // The text stops before the value, so it fails as JSON before any member can be checked.
    std::ofstream(File("broken.json")) << "{\"Level\": ";
    const Outcome broken = Tool({"load-json", File("broken.json"), File("keep.pj")});
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("not JSON"), std::string::npos) << broken.err;
}

TEST_F(SaveToolTest, CheckPassesARecordAndNamesTheFaultOtherwise) {
    Save("played.pj", PlayedPlayer(), SaveFile::DefaultLibrary());
    const Outcome good = Tool({"check", File("played.pj")});
    EXPECT_EQ(good.status, 0);
    EXPECT_NE(good.out.find("a player record at level 23, 18 talents, 10 inventory rows, 7 crypts"),
              std::string::npos)
        << good.out;

    auto cut = ReadBytes(File("played.pj"));
    // Half of a valid file, so that it starts well and breaks off in the middle of the data.
    cut.resize(cut.size() / 2);
    WriteBytes(File("cut.pj"), cut);
    const Outcome truncated = Tool({"check", File("cut.pj")});
    EXPECT_EQ(truncated.status, 1);
    EXPECT_NE(truncated.err.find("not an object graph"), std::string::npos) << truncated.err;

    // This file reads as an object graph but has something else at its root, so it gets past the
    // error above and reaches the next check.
    const Outcome map = Tool({"check", DataFile("dict-1.bin").string()});
    EXPECT_EQ(map.status, 1);
    EXPECT_NE(map.err.find("the root is not a player record"), std::string::npos) << map.err;

    const Outcome missing = Tool({"check", File("none.pj")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.pj"), std::string::npos) << missing.err;
}

TEST_F(SaveToolTest, BackupsAreListedAndOneIsPutBackWithTheReplacedSaveKept) {
    std::vector<std::vector<std::uint8_t>> saves;
    // saves[i] holds the record with i + 1 experience, so the expected lines and bytes below can
    // be told apart by that one field.
    for (int experience = 1; experience <= 4; ++experience) {
        Player player = PlayedPlayer();
        player.CurrentExp = experience;
        saves.push_back(SaveFile::Write(player));
    }
    WriteBytes(File("player.pj"), saves[3]);
    for (int n = 1; n <= 3; ++n) {
        // Backup 1 is the newest. The live save has 4 experience, and backups 1, 2 and 3 get
        // saves[2], saves[1] and saves[0], with 3, 2 and 1.
        WriteBytes(SaveBackups::PathOf(File("player.pj"), n), saves[static_cast<std::size_t>(3 - n)]);
    }
    const Outcome listed = Tool({"backups", dir_.Path().string()});
    EXPECT_EQ(listed.status, 0) << listed.err;
    for (const char* line :
         {"1  level 23, 3 experience, saved ", "2  level 23, 2 experience", "3  level 23, 1 experience"}) {
        EXPECT_NE(listed.out.find(line), std::string::npos) << listed.out;
    }

    // The replaced save becomes backup 1 and the older ones move down: saves[3], saves[2],
    // saves[1]. The oldest, saves[0], drops out, and the restored save is now both live and backup
    // 3. The tool must therefore have its content in hand before the shift, because slot 2 is
    // overwritten.
    const Outcome restored = Tool({"restore", dir_.Path().string(), "2"});
    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(ReadBytes(File("player.pj")), saves[1]);
    EXPECT_EQ(ReadBytes(SaveBackups::PathOf(File("player.pj"), 1)), saves[3]);
    EXPECT_EQ(ReadBytes(SaveBackups::PathOf(File("player.pj"), 2)), saves[2]);
    EXPECT_EQ(ReadBytes(SaveBackups::PathOf(File("player.pj"), 3)), saves[1]);

    auto cut = saves[0];
    cut.resize(cut.size() / 2);
    WriteBytes(SaveBackups::PathOf(File("player.pj"), 3), cut);
    // One number lies past the last backup and the other names the file just cut in half. Both
    // must fail before the live save is touched, which is why its bytes are compared after each.
    const struct {
        const char* number;
        const char* says;
    } refused[] = {{"4", "there are backups 1 to 3, not 4"},
                   {"3", "is not a good save: not an object graph"}};
    for (const auto& bad : refused) {
        const Outcome outcome = Tool({"restore", dir_.Path().string(), bad.number});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.err.find(bad.says), std::string::npos) << outcome.err;
        EXPECT_EQ(ReadBytes(File("player.pj")), saves[1]);
    }
    // A damaged backup is still listed under its number instead of hiding the rest. The bracket
    // stays open in the expected text because more detail may follow it.
    EXPECT_NE(Tool({"backups", dir_.Path().string()}).out.find("3  not a good save (not an object graph"),
              std::string::npos);

    TempDir empty;
    EXPECT_NE(Tool({"backups", empty.Path().string()}).out.find("no backups of"), std::string::npos);
    const Outcome none = Tool({"restore", empty.Path().string(), "1"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("no backup 1"), std::string::npos) << none.err;
}

TEST_F(SaveToolTest, EveryCommandExplainsItselfAndABadCommandLineFails) {
    for (const char* command : {"dump", "load-json", "check", "backups", "restore"}) {
        const Outcome help = Tool({command, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find(std::string("Usage: spellcrypt-save ") + command), std::string::npos)
            << help.out;
    }
    EXPECT_EQ(Tool({"--help"}).status, 0);
    // An empty list leaves only the program name, so this is a call with no command at all. The
    // cases here ask only for a nonzero status, not a particular one.
    EXPECT_NE(Tool({}).status, 0);
    EXPECT_NE(Tool({"dump"}).status, 0);
    EXPECT_NE(Tool({"frobnicate", "x"}).status, 0);
}

} // namespace
