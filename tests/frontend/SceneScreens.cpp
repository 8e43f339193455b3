/*
 * Runs the game loop frame by frame without a window on screen and checks what the hub and the
 * crypt run draw and how they take input. The fixture starts a loop in the rest zone; a test then
 * acts through LoopBot or through events on SDL's queue, steps frames so that the loop takes the
 * action in, and asserts on visibility, labels or pixels. The current scene belongs to
 * SceneManager, not to the fixture, so it is looked up afresh at each use and reset between tests.
 * Waits are counted in frames of a sixtieth of a second, not in real time.
 */
#include "FrameImage.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "frontend/GameLoop.h"
#include "frontend/Screenshot.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "scenes/LoopBot.h"
#include "scenes/SceneRegistry.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// With channels from 0 to 1 the sum must pass 1.8 of 3, a mean of 0.6: white gives 3.0 and passes,
// a mid grey of 0.5 gives 1.5 and does not.
bool Light(const glm::vec3& c) {
    return c.r + c.g + c.b > 1.8f;
}

// The hub and a crypt run drawn by the real renderer; SPELLCRYPT_SHOTS=dir keeps the pictures.
class SceneScreens : public ::testing::Test {
protected:
    // The driver variables must be set before Start, because SDL reads them when it opens video
    // and sound. The process id in the directory name keeps test processes running side by side
    // apart. If an assertion here fails, the test body is skipped but TearDown still runs.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        home = std::filesystem::temp_directory_path() / ("spellcrypt-screens-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
        // Points the user data directory at the temporary one, so that data written through it
        // goes away with the test.
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        frontend::GameLoop::Settings settings;
        // No waiting for a display refresh, and no pause when the offscreen window lacks focus:
        // either would make the frame counts below unreliable.
        settings.window.vsync = false;
        settings.fixedStep = true;
        settings.pauseOnFocusLoss = false;
        loop = std::make_unique<frontend::GameLoop>();
        std::string error;
        ASSERT_TRUE(loop->Start(settings, error)) << error;
        // The scenes must be registered before one is loaded by name.
        RegisterScenes();
        engine::SceneManager::LoadScene(RestZoneSceneName);
        Frames(10);
    }
    // The order matters: the scene goes while the loop it ran in still exists, and the directory
    // goes last, when no loop is left that could write to it.
    void TearDown() override {
        engine::SceneManager::Reset();
        loop.reset();
        std::filesystem::remove_all(home);
    }

    // Sixty frames make one second of game time, so Frames(150) is two and a half seconds however
    // fast the machine draws.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop->Frame(1.0f / 60.0f);
        }
    }
    // Needs a loaded scene, since the pointer is dereferenced at once. Don't keep the reference
    // across a LoadScene; call this again instead.
    static engine::Scene& Scene() { return *engine::SceneManager::Current(); }

    // Saves the current picture as a PNG and reads the same frame back for measuring. The size is
    // that of the drawable, in real pixels, so the whole frame is read. A failed save marks the
    // test as failed, yet the pixels are still returned and the later checks still run.
    FrameImage Shot(const std::string& name) {
        FrameImage image;
        image.size = loop->GetBackend().DrawableSize();
        std::string error;
        const char* keep = std::getenv("SPELLCRYPT_SHOTS");
        // Without SPELLCRYPT_SHOTS the picture lands in the temporary home and is deleted by
        // TearDown.
        const std::string path = (keep != nullptr ? std::filesystem::path(keep) : home) / (name + ".png");
        EXPECT_TRUE(loop->SaveScreenshot(path, error)) << error;
        image.rgba = loop->GetRenderer().ReadPixels(image.size);
        return image;
    }
    // Turns a widget's rectangle from canvas units into window coordinates, where the picture can
    // be measured. A name that is not found fails the test; that or a missing RectTransform gives
    // an empty rectangle, so the caller goes on without dereferencing null.
    static engine::Rect WindowRect(const std::string& name) {
        engine::GameObject* object = LoopBot::FindObject(Scene(), name);
        EXPECT_NE(object, nullptr) << name;
        if (object == nullptr || object->GetComponent<engine::RectTransform>() == nullptr) {
            return {};
        }
        return engine::Canvas::CanvasToWindow(object->GetComponent<engine::RectTransform>()->CanvasRect());
    }

    std::filesystem::path home;
    std::unique_ptr<frontend::GameLoop> loop;
};

// Each row fills either station or button and leaves the other null; the null one decides how the
// panel is opened.
TEST_F(SceneScreens, EveryHubPanelIsDrawnLegiblyOverTheRoom) {
    const struct {
        const char* view;
        const char* station; // tapped in 3D
        const char* button;  // or clicked
        const char* panel;
    } cases[] = {
        {"hub-talents", "TalentTree", nullptr, "TalentsPanel"},
        {"hub-alchemy", "AlchemyTable", nullptr, "AlchemyPanel"},
        {"hub-map", "CryptMap", nullptr, "MapPanel"},
        {"hub-shop", nullptr, "BtnShop", "ShopPanel"},
        {"hub-settings", nullptr, "BtnSettings", "SettingsPanel"},
    };
    Shot("hub");
    for (const auto& item : cases) {
        const bool acted = item.station != nullptr ? LoopBot::TapObject(Scene(), item.station)
                                                   : LoopBot::ClickWidget(Scene(), item.button);
        ASSERT_TRUE(acted) << item.view;
        Frames(150); // the camera's flight to a station
        ASSERT_TRUE(LoopBot::IsVisible(Scene(), item.panel)) << item.view;
        const FrameImage image = Shot(item.view);
        const engine::Rect panel = WindowRect(item.panel);
        // Text on the panel: light glyphs on a darker ground, not a blank or washed-out box.
        EXPECT_GT(image.Share(panel, Light), 0.002f) << item.view;
        // Between 0.2 % and 60 % of the panel must be light. On a panel of 400 by 300, which is
        // 120000 pixels, that is more than 240 and fewer than 72000; a white box would have them
        // all.
        EXPECT_LT(image.Share(panel, Light), 0.6f) << item.view;
        // Measured inside the panel alone, so the variety of the room around it cannot make a flat
        // panel pass.
        EXPECT_GT(image.Spread(panel), 0.03f) << item.view;
        // Back to the normal view for the next one.
        for (const char* close : {"BtnBack", "BtnCloseSettings", "BtnShop"}) {
            // Visibility is asked again before each candidate, so the tries end once the panel is
            // closed. This matters for BtnShop, which also opens the shop: clicked with nothing
            // open, it would leave the shop in the way of the next row.
            if (LoopBot::IsVisible(Scene(), item.panel) && LoopBot::IsInteractable(Scene(), close)) {
                LoopBot::ClickWidget(Scene(), close);
                // A second and a half for the way back before the next station is tapped.
                Frames(90);
            }
        }
    }
}

TEST_F(SceneScreens, TheFirstDrawnFrameOfASceneShowsItStarted) {
    const auto text = [](const char* name) {
        const engine::GameObject* object = LoopBot::FindObject(Scene(), name);
        const auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->text : std::string("<none>");
    };
    // Loads the hub anew, because the one from SetUp has already run ten frames and would hide a
    // late start.
    engine::SceneManager::LoadScene(RestZoneSceneName);
    Frames(1);
    for (const char* panel : {"TalentsPanel", "AlchemyPanel", "MapPanel", "ShopPanel", "SettingsPanel",
                              "LootView", "Description", "DiaryPanel"}) {
        EXPECT_FALSE(LoopBot::IsVisible(Scene(), panel)) << panel << " on the hub's first frame";
    }
    EXPECT_EQ(text("TalentPoints"), "0");
    engine::SceneManager::LoadScene("GameZone");
    Frames(1);
    // The expected counts come from the player's own record, so the check holds whatever number of
    // potions a run begins with.
    const auto& player = *Assets::Scriptts::Models::GameManager::Player;
    EXPECT_EQ(text("HealthPotionCount"), std::to_string(player.CurrentHealthPotions()));
    EXPECT_EQ(text("ManaPotionCount"), std::to_string(player.CurrentManaPotions()));
    EXPECT_NE(text("HealthBarText"), "");
    const FrameImage image = Shot("crypt-first-frame");
    // A black area has a mean of length 0, while an even grey of 0.05 a channel gives about 0.087
    // and would pass.
    EXPECT_GT(glm::length(image.Mean({240, 150, 800, 450})), 0.08f) << "the arena, not a black frame";
}

TEST_F(SceneScreens, AMouseClickOnAStationOpensItsPanel) {
    engine::GameObject* station = LoopBot::FindObject(Scene(), "CryptMap");
    ASSERT_NE(station, nullptr);
    const auto* collider = station->GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    // The collider's centre is in the station's own space, so it goes to world space first and is
    // then projected to the screen. The click is aimed at the collider rather than at the object's
    // origin, which need not lie inside it.
    const glm::vec3 at = engine::Camera::Main()->WorldToScreenPoint(
        station->transform().TransformPoint(collider->center), engine::Screen::Size());
    // Press and release are queued at the same point before the next frame, so they make a click
    // and not a drag.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        // SDL copies the event into its queue, so the local one may go out of scope.
        SDL_PushEvent(&event);
    }
    Frames(150);
    EXPECT_TRUE(LoopBot::IsVisible(Scene(), "MapPanel"));
}

TEST_F(SceneScreens, KeysMoveTheHeroAndPressTheRunButtons) {
    engine::SceneManager::LoadScene("GameZone");
    Frames(30);
    engine::GameObject* hero = Scene().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    std::vector<std::string> clicks;
    // The keys are judged by the clicks they cause on the buttons. The listeners hold a reference
    // to the local list, so no frame may run once the test body has ended.
    for (const char* name : {"BtnCast", "BtnHealthPotion", "BtnManaPotion"}) {
        LoopBot::FindObject(Scene(), name)
            ->GetComponent<engine::Button>()
            ->onClick.AddListener([&clicks, name] { clicks.push_back(name); });
    }
    const glm::vec3 start = hero->transform().Position();
    // Fills the key code and the scancode, as a real key event does, so it makes no difference
    // which of the two is read.
    const auto key = [](SDL_Keycode code, Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
        SDL_PushEvent(&event);
    };
    key(SDLK_w, SDL_KEYDOWN);
    // W stays down for half a second. It must be released afterwards, or the hero would still be
    // walking while the other keys are tried.
    Frames(30);
    key(SDLK_w, SDL_KEYUP);
    Frames(2);
    EXPECT_GT(glm::length(hero->transform().Position() - start), 0.5f) << "W walks";
    for (SDL_Keycode code : {SDLK_SPACE, SDLK_1, SDLK_2}) {
        // Down and up arrive within the same frame, so even the shortest tap has to count.
        key(code, SDL_KEYDOWN);
        key(code, SDL_KEYUP);
        Frames(2);
    }
    // Comparing the whole list checks the order as well, and that every key clicked its button
    // exactly once.
    EXPECT_EQ(clicks, (std::vector<std::string>{"BtnCast", "BtnHealthPotion", "BtnManaPotion"}));
}

TEST_F(SceneScreens, EscapeClosesTheSettingsAndTheShop) {
    const auto escape = [this] {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = SDLK_ESCAPE;
            event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            SDL_PushEvent(&event);
        }
        Frames(3);
    };
    // The first entry names std::pair so that the list has a type; the second takes it over.
    for (const auto& [opener, panel] :
         {std::pair{"BtnSettings", "SettingsPanel"}, {"BtnShop", "ShopPanel"}}) {
        ASSERT_TRUE(LoopBot::ClickWidget(Scene(), opener));
        Frames(3);
        ASSERT_TRUE(LoopBot::IsVisible(Scene(), panel)) << panel;
        escape();
        EXPECT_FALSE(LoopBot::IsVisible(Scene(), panel)) << panel;
        // The settings button being visible again serves as the sign of the normal view, for the
        // shop as well as for the settings.
        EXPECT_TRUE(LoopBot::IsVisible(Scene(), "BtnSettings")) << "back in the normal view after " << panel;
    }
}

TEST_F(SceneScreens, ACryptRunIsAnArenaWithItsInterface) {
    engine::SceneManager::LoadScene("GameZone");
    // Twelve seconds of play, so the picture shows a run well under way and not its opening frame.
    Frames(60 * 12);
    const FrameImage image = Shot("crypt");
    EXPECT_GT(image.Spread({240, 150, 800, 450}), 0.03f);
    for (const char* widget : {"HealthBar", "ManaBar", "BtnCast", "MoveJoystick", "LookJoystick"}) {
        EXPECT_GT(image.Spread(WindowRect(widget)), 0.02f) << widget << " is drawn";
    }
}

} // namespace
