/*
 * Checks how player settings are read from and written to a JSON file, and how the process-wide
 * Settings make use of that file. Each test has a folder of its own, puts text or saved settings
 * at the settings path, loads it and compares the values, the flags and the list of problems.
 * Settings is static state, so it is reset both before and after each test.
 */
#include "platform/SettingsFile.h"
#include "platform/FileError.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::PlayerSettings;
using platform::SettingsFile;

class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left a folder of this name behind.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        platform::Settings::Reset();
    }
    void TearDown() override {
        // A test may have taken the write permission from the folder; without it remove_all could
        // not delete the entries inside.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
        platform::Settings::Reset();
    }
    std::string Path() const { return (dir_ / SettingsFile::FileName).string(); }
    // The temporary stream is flushed and closed at the end of the statement, so a Load that
    // follows sees the whole text. Opening it also empties a file left by an earlier case.
    void Write(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }

    fs::path dir_;
};

// Starts from the defaults, so a case states only the fields that differ. The result is compared
// as a whole, which also catches a change to a field the case does not mention.
PlayerSettings With(const std::function<void(PlayerSettings&)>& change) {
    PlayerSettings settings;
    change(settings);
    return settings;
}

TEST_F(SettingsFileTest, AMissingOrBrokenFileGivesTheDefaultsAndSaysWhy) {
    const struct {
        const char* name;
        const char* text; // null: no file at all
        bool missing;
        bool broken;
    } cases[] = {
        {"missing", nullptr, true, false},
        {"empty", "", false, true},
        {"not json", "{ musicVolume: 0.5", false, true},
        {"an array", "[0.5, true]", false, true},
        {"a number", "7", false, true},
        {"binary", "\x89PNG\r\n\x1a\n\x00\x00", false, true},
    };
    for (const auto& item : cases) {
        // Removing an absent file is no error, so the row without text finds no file wherever it
        // stands in the table.
        fs::remove(Path());
        if (item.text != nullptr) {
            Write(item.text);
        }
        const SettingsFile::Read read = SettingsFile::Load(Path());
        EXPECT_EQ(read.settings, PlayerSettings{}) << item.name;
        EXPECT_EQ(read.missing, item.missing) << item.name;
        EXPECT_EQ(read.broken, item.broken) << item.name;
        // This has to be an ASSERT, because the next line reads problems[0].
        ASSERT_EQ(read.problems.size(), 1u) << item.name;
        EXPECT_NE(read.problems[0].find(Path()), std::string::npos) << read.problems[0];
    }
}

// A number outside its range moves to the nearer end, 0 to 1 for the volumes and 0.85 to 1.5 for
// the scale, while a value of the wrong type gives the default. A 1 is not taken as a boolean, and
// 1e300, far beyond what a float can hold, still ends at 1.5.
TEST_F(SettingsFileTest, EachValueOutOfRangeOrOfTheWrongKindIsMendedAlone) {
    const struct {
        const char* json;
        PlayerSettings expected;
        const char* named; // the key the one problem names; null: no problem
    } cases[] = {
        {R"({"musicVolume": 1.5})", With([](auto& s) { s.musicVolume = 1.0f; }), "musicVolume"},
        {R"({"musicVolume": -3})", With([](auto& s) { s.musicVolume = 0.0f; }), "musicVolume"},
        {R"({"musicVolume": "loud"})", PlayerSettings{}, "musicVolume"},
        {R"({"effectsVolume": -0.2})", With([](auto& s) { s.effectsVolume = 0.0f; }), "effectsVolume"},
        {R"({"effectsVolume": 2})", With([](auto& s) { s.effectsVolume = 1.0f; }), "effectsVolume"},
        {R"({"effectsVolume": null})", PlayerSettings{}, "effectsVolume"},
        {R"({"interfaceScale": 3})", With([](auto& s) { s.interfaceScale = 1.5f; }), "interfaceScale"},
        {R"({"interfaceScale": 0.1})", With([](auto& s) { s.interfaceScale = 0.85f; }), "interfaceScale"},
        {R"({"interfaceScale": 1e300})", With([](auto& s) { s.interfaceScale = 1.5f; }), "interfaceScale"},
        {R"({"leftHanded": 1})", PlayerSettings{}, "leftHanded"},
        {R"({"floatingSticks": "yes"})", PlayerSettings{}, "floatingSticks"},
        {R"({"vibration": [false]})", PlayerSettings{}, "vibration"},
        // Values that are fine, and keys the game does not know, are taken without a word.
        {R"({"musicVolume": 0.3, "leftHanded": true, "theme": "dark"})", With([](auto& s) {
             s.musicVolume = 0.3f;
             s.leftHanded = true;
         }),
         nullptr},
        // One bad value leaves the others as the file has them.
        {R"({"musicVolume": 9, "effectsVolume": 0.5, "vibration": false})", With([](auto& s) {
             s.musicVolume = 1.0f;
             s.effectsVolume = 0.5f;
             s.vibration = false;
         }),
         "musicVolume"},
    };
    for (const auto& item : cases) {
        Write(item.json);
        const SettingsFile::Read read = SettingsFile::Load(Path());
        EXPECT_EQ(read.settings, item.expected) << item.json;
        // A bad value is a problem of its key only; broken is kept for a file that cannot be used
        // as a whole.
        EXPECT_FALSE(read.broken) << item.json;
        if (item.named == nullptr) {
            // The streamed text is evaluated only if the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(read.problems.empty()) << item.json << ": " << read.problems.front();
        } else {
            ASSERT_EQ(read.problems.size(), 1u) << item.json;
            EXPECT_NE(read.problems[0].find(item.named), std::string::npos) << read.problems[0];
        }
    }
}

TEST_F(SettingsFileTest, WhatIsSavedIsReadBackAndAFailedWriteKeepsTheOldFile) {
    const PlayerSettings changed = With([](auto& s) {
        s.musicVolume = 0.3f;
        s.effectsVolume = 0.6f;
        s.interfaceScale = 1.25f;
        s.leftHanded = true;
        s.floatingSticks = true;
        s.vibration = false;
    });
    SettingsFile::Save(Path(), changed);
    SettingsFile::Read read = SettingsFile::Load(Path());
    EXPECT_EQ(read.settings, changed);
    EXPECT_TRUE(read.problems.empty());

    // The round trip above has already been checked; only the failing write is skipped, since root
    // ignores the missing permission.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    // This bars adding or replacing entries in the folder, while the file keeps its own
    // permissions and can still be read back below.
    fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_THROW(SettingsFile::Save(Path(), PlayerSettings{}), platform::FileError);
    EXPECT_EQ(SettingsFile::Load(Path()).settings, changed);
}

TEST_F(SettingsFileTest, TheProcessSettingsLoadWarnAndKeepChanges) {
    // The capture must exist before Load, or the warning would go past it.
    platform::LogCapture log;
    Write("{broken");
    const SettingsFile::Read read = platform::Settings::Load(dir_.string() + "/");
    EXPECT_TRUE(read.broken);
    EXPECT_EQ(platform::Settings::Current(), PlayerSettings{});
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find("settings.json"), std::string::npos) << log.Messages()[0];

    const PlayerSettings quiet = With([](auto& s) { s.musicVolume = 0.0f; });
    EXPECT_TRUE(platform::Settings::Change(quiet));
    // Reads the file itself, not the copy Settings holds in memory.
    EXPECT_EQ(SettingsFile::Load(Path()).settings, quiet) << "written at once";

    // Without a folder the settings still change for this run; nothing is written.
    platform::Settings::Load("");
    // The result tells whether the change reached a file, not whether it took effect.
    EXPECT_FALSE(platform::Settings::Change(quiet));
    EXPECT_EQ(platform::Settings::Current(), quiet);
}

} // namespace
