/*
 * Runs the built game as a child process without a display and judges it from outside: by its exit
 * status, its printed text, the files it leaves and the screenshot it saves. Run starts the game
 * in the test's temporary folder and collects the output, Load decodes the picture, and the colour
 * tests below tell what share of a screen area looks like a bar, text or the notice. Successive
 * runs within one test share that folder, so a later run finds the save and settings of an earlier
 * one.
 */
#include "FrameImage.h"

#include "engine/Rect.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

// All three channels are tested because white is also high in red: (1, 1, 1) fails on green and
// blue.
bool Red(const glm::vec3& c) {
    return c.r > 0.55f && c.g < 0.3f && c.b < 0.3f;
}
// Green is left open, so a lighter blue such as (0.2, 0.6, 0.9) counts too.
bool Blue(const glm::vec3& c) {
    return c.b > 0.55f && c.r < 0.4f;
}
// The channels must average more than 0.5. Pure red, with a sum of 1, is not light; pure yellow,
// with 2, is.
bool Light(const glm::vec3& c) {
    return c.r + c.g + c.b > 1.5f;
}

// Runs the game without a display in a fresh data directory; returns what it printed.
class GameScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::filesystem::temp_directory_path() / ("spellcrypt-game-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
    }
    void TearDown() override { std::filesystem::remove_all(home); }

    std::string Run(const std::string& arguments, int& status) { return RunIn(home, arguments, status); }
    // The variables stand in front of the command, so they hold for the child only. The shell
    // splits the arguments at spaces, so paths in them must not contain any. Joining stderr to
    // stdout lets the tests find warnings as well as normal messages.
    std::string RunIn(const std::filesystem::path& dataHome, const std::string& arguments, int& status) {
        const std::string command =
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + dataHome.string() +
            " " SPELLCRYPT_GAME " " + arguments + " 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 512> buffer{};
        // A line longer than the buffer arrives in pieces, which join up again because nothing is
        // put between them.
        while (pipe != nullptr && fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
            output += buffer.data();
        }
        // pclose waits for the game to end and returns a wait status, not the plain exit code: on
        // Linux an exit code of 1 arrives as 256. Tests therefore compare it only with 0.
        status = pipe != nullptr ? pclose(pipe) : -1;
        return output;
    }

    FrameImage Load(const std::filesystem::path& path) {
        FrameImage image;
        int channels = 0;
        // The last argument makes the decoder deliver four channels whatever the file holds, as
        // FrameImage counts four bytes a pixel.
        stbi_uc* pixels = stbi_load(path.c_str(), &image.size.x, &image.size.y, &channels, 4);
        if (pixels == nullptr) {
            ADD_FAILURE() << "no screenshot at " << path;
            return image;
        }
        image.rgba.assign(pixels, pixels + image.size.x * image.size.y * 4);
        stbi_image_free(pixels);
        return image;
    }

    std::filesystem::path home;
};

// A darker band than Red: the upper limit of 0.6 keeps a bright red such as (0.8, 0.1, 0.1) from
// passing for the notice.
bool NoticeRed(const glm::vec3& c) {
    return c.r > 0.35f && c.r < 0.6f && c.g < 0.2f && c.b < 0.2f;
}

TEST_F(GameScreenshots, WithNoFolderToWriteInTheGamePlaysAndSaysProgressWillNotBeKept) {
    // A file where the data folder should be: no folder can be made there, not even by root.
    std::FILE* blocker = std::fopen((home / "blocker").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    int status = 0;
    const auto shot = home / "no-folder.png";
    const std::string output = RunIn(home / "blocker", "--frames 40 --screenshot " + shot.string(), status);
    // A missing data folder is reported but is no reason to fail, so the exit status must still be
    // 0.
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("progress will not be kept"), std::string::npos) << output;
    const FrameImage image = Load(shot);
    // The notice banner across the top middle of the screen, with its text.
    const engine::Rect banner{200, 100, 880, 100};
    // The area has 88,000 pixels: more than 44,000 must show the banner's red and more than 880
    // its light text.
    EXPECT_GT(image.Share(banner, NoticeRed), 0.5f);
    EXPECT_GT(image.Share(banner, Light), 0.01f);
}

TEST_F(GameScreenshots, ABrokenSettingsFileGivesTheDefaultsAndNeverTouchesTheSave) {
    int status = 0;
    // This first run creates the data folder and the save that the damaged settings file is then
    // put beside.
    Run("--frames 10", status);
    ASSERT_EQ(status, 0);
    const auto folder = home / "spellcrypt" / "spellcrypt";
    ASSERT_TRUE(std::filesystem::exists(folder / "player.pj"));
    // One text is JSON that breaks off, the other was never JSON.
    for (const char* damage : {"{\"musicVolume\": ", "not json at all"}) {
        {
            std::FILE* file = std::fopen((folder / "settings.json").c_str(), "w");
            ASSERT_NE(file, nullptr);
            std::fputs(damage, file);
            std::fclose(file);
        }
        const auto saved = std::filesystem::last_write_time(folder / "player.pj");
        const auto size = std::filesystem::file_size(folder / "player.pj");
        const auto shot = home / "settings.png";
        const std::string output = Run("--frames 40 --screenshot " + shot.string(), status);
        EXPECT_EQ(status, 0) << output;
        EXPECT_NE(output.find("settings.json"), std::string::npos) << output;
        EXPECT_GT(Load(shot).Share({200, 100, 880, 100}, NoticeRed), 0.5f) << "the player is told";
        EXPECT_EQ(std::filesystem::file_size(folder / "player.pj"), size);
        // Leaving the game saves again, so the file may be newer than before but not older; the
        // unchanged size is the sign that the record was kept.
        EXPECT_GE(std::filesystem::last_write_time(folder / "player.pj"), saved);
    }
    std::filesystem::remove(folder / "settings.json");
    const std::string output = Run("--frames 40 --screenshot " + (home / "none.png").string(), status);
    EXPECT_EQ(status, 0) << output;
    // The same area without the notice also proves that the check above measured the banner and
    // not a reddish room.
    EXPECT_LT(Load(home / "none.png").Share({200, 100, 880, 100}, NoticeRed), 0.05f)
        << "a missing settings file is a first start, not a problem to show";
}

TEST_F(GameScreenshots, TheHubIsARoomWithItsButtonsInTheSafeArea) {
    const struct {
        const char* view;
        const char* options;
        engine::Rect captions;
    } cases[] = {
        // The normal view: shop and settings along the top right.
        {"normal", "--frames 30", {700, 20, 560, 80}},
        // The bot has tapped a station: the camera is on it and the back button at the top left.
        {"station", "--autoplay --frames 20", {40, 20, 300, 80}},
    };
    for (const auto& item : cases) {
        int status = 0;
        const auto path = home / (std::string(item.view) + ".png");
        const std::string output =
            Run(std::string(item.options) + " --seed 1 --screenshot " + path.string(), status);
        ASSERT_EQ(status, 0) << output;
        const FrameImage image = Load(path);
        // The rects below are in pixels of a 1280 by 720 frame and would cover other things at
        // another size.
        ASSERT_EQ(image.size, glm::ivec2(1280, 720));
        // A lit room fills the middle: floor, walls and stations, not one flat colour.
        EXPECT_GT(image.Spread({240, 150, 800, 450}), 0.04f) << item.view;
        EXPECT_GT(glm::length(image.Mean({240, 150, 800, 450})), 0.15f) << item.view;
        EXPECT_GT(image.Share(item.captions, Light), 0.01f) << item.view;
    }
}

TEST_F(GameScreenshots, ACryptRunShowsTheArenaAndTheRunInterface) {
    int status = 0;
    const std::string output = Run(
        "--autoplay --frames 700 --speed 2 --seed 1 --screenshot " + (home / "crypt.png").string(), status);
    ASSERT_EQ(status, 0) << output;
    // Without a started run the screenshot would show another scene, so the test stops here before
    // it looks at bars and stick.
    ASSERT_NE(output.find("run started"), std::string::npos) << output;
    const FrameImage image = Load(home / "crypt.png");
    ASSERT_EQ(image.size, glm::ivec2(1280, 720));
    EXPECT_GT(image.Spread({240, 150, 800, 450}), 0.03f);
    // Health and mana bars at the top left, the movement stick at the bottom left.
    EXPECT_GT(image.Share({40, 20, 400, 80}, Red), 0.05f);
    EXPECT_GT(image.Share({40, 20, 400, 80}, Blue), 0.05f);
    EXPECT_GT(image.Share({40, 430, 300, 280}, Light), 0.02f);
}

TEST_F(GameScreenshots, TheBotPlaysTheWholeLoopAndLeavesThroughTheExitButton) {
    int status = 0;
    // The frame limit is only a guard: the bot quits long before it.
    const std::string output = Run(
        "--autoplay --frames 20000 --speed 8 --seed 1 --screenshot " + (home / "end.png").string(), status);
    EXPECT_EQ(status, 0) << output;
    // Each message may stand anywhere in the output; their order is not checked.
    for (const char* step : {"run started", "back in the hub", "chest opened", "quit"}) {
        EXPECT_NE(output.find(step), std::string::npos) << step << "\n" << output;
    }
    const FrameImage image = Load(home / "end.png");
    EXPECT_GT(image.Spread({240, 150, 800, 450}), 0.03f);
}

TEST_F(GameScreenshots, LeavingSavesAndABrokenSaveIsKeptAsideNotLost) {
    const auto directory = home / "spellcrypt" / "spellcrypt";
    int status = 0;
    std::string output = Run("--frames 10", status);
    ASSERT_EQ(status, 0) << output;
    ASSERT_TRUE(std::filesystem::exists(directory / "player.pj"))
        << "running out of frames leaves as closing does";
    EXPECT_GT(std::filesystem::file_size(directory / "player.pj"), 0u);

    // Seven bytes leave a file that exists but cannot hold the record, which the game must treat
    // differently from a missing save.
    std::filesystem::resize_file(directory / "player.pj", 7);
    output = Run("--frames 10", status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("player.pj"), std::string::npos) << "a warning names the file: " << output;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    // A broken save that was overwritten or deleted would leave one file, not two.
    EXPECT_EQ(files, 2) << "the broken file kept aside beside a fresh record";
}

TEST_F(GameScreenshots, BadOptionsAreRefusedWithAMessage) {
    int status = 0;
    const std::string output = Run("--frames -3", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("--frames"), std::string::npos) << output;
    // Run overwrites status, so the last check is about --help: asking for help prints something
    // and counts as success.
    EXPECT_FALSE(Run("--help", status).empty());
    EXPECT_EQ(status, 0);
}

} // namespace
