#include "FrameImage.h"
#include "SdlInput.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "frontend/GameLoop.h"
#include "frontend/InputMapper.h"
#include "frontend/TextRasteriser.h"
#include "frontend/UiRenderer.h"
#include "frontend/WidgetBindings.h"
#include "frontend/WidgetFocus.h"
#include "frontend/sdl/SdlBackend.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "model/ItemTypes.h"
#include "model/PlayerNotices.h"
#include "platform/InputDevice.h"
#include "platform/Settings.h"
#include "platform/SettingsFile.h"
#include "run/CommonUI.h"
#include "scenes/GameZone.h"
#include "scenes/HubCaptions.h"
#include "scenes/HubCaptionsLabel.h"
#include "scenes/LoopBot.h"
#include "scenes/SceneRegistry.h"
#include "texts/settingsMenuUI.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

bool Light(const glm::vec3& c) {
    return c.r + c.g + c.b > 1.8f;
}

using namespace Assets::Scriptts::Models;

struct Screen {
    const char* name;
    int width;
    int height;
    Culture language;
    // A phone held upright or on its side, its window in the phone's own points: every control a thumb's
    // size.
    bool thumbs = false;
};

std::string ShotName(const Screen& screen) {
    return std::string(screen.name) + (screen.language == Culture::English ? "-en" : "-es");
}

std::string TestName(const ::testing::TestParamInfo<Screen>& test) {
    std::string name = ShotName(test.param);
    std::replace(name.begin(), name.end(), '-', '_');
    return name.insert(0, 1, 'w');
}

// Every hub panel as a player opens it, in both languages and at the window sizes players have;
// SPELLCRYPT_SHOTS=dir keeps the pictures for a look.
class PanelScreens : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        home = std::filesystem::temp_directory_path() /
               ("spellcrypt-panels-" + std::to_string(::getpid()) + "-" + ShotName(GetParam()));
        std::filesystem::create_directories(home);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        frontend::GameLoop::Settings settings;
        settings.window.width = GetParam().width;
        settings.window.height = GetParam().height;
        settings.window.vsync = false;
        settings.fixedStep = true;
        settings.pauseOnFocusLoss = false;
        loop = std::make_unique<frontend::GameLoop>();
        std::string error;
        ASSERT_TRUE(loop->Start(settings, error)) << error;
        RegisterScenes();
        // Nothing left over from an earlier test in this process: no notices, default settings.
        GameManager::ResetForTests();
        // Started now, so a later first look-up does not start it again over the loot set below.
        GameManager::Startup();
        PlayerNotices::Reset();
        platform::Settings::Reset();
        platform::InputDevices::Use(platform::InputDevice::Keys);
        // A player some way in: coins for some offers but not all, ingredients, points, a crypt opened.
        GameManager::Player = DataManagement::CreateNewPlayer();
        Player& player = *GameManager::Player;
        player.SelectedLanguage = GetParam().language;
        player.UpdateItemInventory(ItemTypes::TalentPoint, 2);
        player.UpdateItemInventory(ItemTypes::DeadEye, 2);
        player.UpdateItemInventory(ItemTypes::BonePart, 9);
        player.UpdateItemInventory(ItemTypes::ElementalRock, 3);
        player.ZonesStatus.Set(ZoneTypes::CriptSkeletons, 5);
        GameManager::LootedInventory = GameManager::InitializeLootedInventory();
        GameManager::LootedInventory[0].Quantity = 25;
        engine::SceneManager::LoadScene(RestZoneSceneName);
        Frames(10);
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        GameManager::ResetForTests();
        loop.reset();
        std::filesystem::remove_all(home);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop->Frame(1.0f / 60.0f);
        }
    }
    static engine::Scene& Scene() { return *engine::SceneManager::Current(); }
    void Click(const char* widget) {
        ASSERT_TRUE(LoopBot::ClickWidget(Scene(), widget)) << widget;
        Frames(3);
    }
    void Tap(const char* station) {
        ASSERT_TRUE(LoopBot::TapObject(Scene(), station)) << station;
        Frames(90);
    }

    // "Object" or "Object/child/...".
    static engine::GameObject* Find(const std::string& path) {
        const auto slash = path.find('/');
        engine::GameObject* object = LoopBot::FindObject(Scene(), path.substr(0, slash));
        return object == nullptr || slash == std::string::npos ? object
                                                               : object->Find(path.substr(slash + 1));
    }
    static bool Visible(const std::string& path) {
        const engine::GameObject* object = Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    static engine::Rect WindowRect(const std::string& name) {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (object == nullptr || object->GetComponent<engine::RectTransform>() == nullptr) {
            return {};
        }
        return engine::Canvas::CanvasToWindow(object->GetComponent<engine::RectTransform>()->CanvasRect());
    }
    static std::string Text(const std::string& name) {
        engine::GameObject* object = Find(name);
        const auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->text : "<no label " + name + ">";
    }

    FrameImage Shot(const std::string& view) {
        FrameImage image;
        image.size = loop->GetBackend().DrawableSize();
        std::string error;
        const char* keep = std::getenv("SPELLCRYPT_SHOTS");
        const std::filesystem::path folder = keep != nullptr ? std::filesystem::path(keep) : home;
        const std::string path = folder / (ShotName(GetParam()) + "-" + view + ".png");
        EXPECT_TRUE(loop->SaveScreenshot(path, error)) << error;
        image.rgba = loop->GetRenderer().ReadPixels(image.size);
        return image;
    }

    // Every text showing under `root`, measured with the game's own font at the size the interface draws
    // it (the player's text size, made smaller where that does not fit): inside its box and the window,
    // and clear of every other text.
    void ExpectTextsLegible(const std::string& view, const std::string& root) {
        const std::unique_ptr<frontend::TextRasteriser> font = loop->GetBackend().MakeTextRasteriser();
        std::string error;
        ASSERT_TRUE(font->Open(error)) << error;
        const glm::vec2 size(loop->GetBackend().DrawableSize());
        const engine::Rect window{0.0f, 0.0f, size.x, size.y};
        std::vector<std::pair<std::string, engine::Rect>> drawn;
        const engine::GameObject* top = Find(root);
        ASSERT_NE(top, nullptr) << root;
        for (const engine::Label* label : top->GetComponentsInChildren<engine::Label>()) {
            if (!label->enabled || label->text.empty()) {
                continue;
            }
            const engine::GameObject& object = label->gameObject();
            const engine::Rect box =
                engine::Canvas::CanvasToWindow(object.GetComponent<engine::RectTransform>()->CanvasRect());
            frontend::TextImage image;
            const int wrap = label->wrap ? static_cast<int>(std::floor(box.width)) : 0;
            const int pixels = frontend::UiRenderer::FittedPixels(
                label->fontSize, engine::Canvas::Scale(), box, [&](int at) {
                    return font->Render(label->text, at, wrap, frontend::TextAlign::Left, image, error)
                               ? glm::ivec2(image.width, image.height)
                               : glm::ivec2(0);
                });
            ASSERT_TRUE(font->Render(label->text, pixels, wrap, frontend::TextAlign::Left, image, error))
                << error;
            const std::string what = view + ": " + PathOf(object) + " \"" + label->text + "\" at " +
                                     std::to_string(pixels) + " px in a box " +
                                     std::to_string(static_cast<int>(box.width)) + " x " +
                                     std::to_string(static_cast<int>(box.height));
            // A line's image carries the font's gap above and below the ink.
            const float slack = 0.25f * static_cast<float>(pixels);
            EXPECT_LE(static_cast<float>(image.width), box.width + 1.0f) << what << " is wider than its box";
            EXPECT_LE(static_cast<float>(image.height), box.height + slack)
                << what << " is taller than its box";
            const engine::Rect ink =
                Aligned(box, {static_cast<float>(image.width), static_cast<float>(image.height) - slack},
                        label->alignment);
            EXPECT_TRUE(window.Contains(ink.Min()) && window.Contains(ink.Min() + ink.Size()))
                << what << " is off the screen";
            for (const auto& [other, rect] : drawn) {
                EXPECT_FALSE(Overlap(ink, rect)) << what << " overlaps " << other;
            }
            drawn.emplace_back(PathOf(object), ink);
        }
    }
    // On a phone every control showing under `root` is at least a thumb's width and height.
    void ExpectThumbSized(const std::string& view, const std::string& root) {
        if (!GetParam().thumbs) {
            return;
        }
        constexpr float Thumb = 44.0f;
        const engine::GameObject* top = Find(root);
        ASSERT_NE(top, nullptr) << root;
        std::vector<const engine::GameObject*> controls;
        for (const auto* button : top->GetComponentsInChildren<engine::Button>()) {
            controls.push_back(&button->gameObject());
        }
        for (const auto* toggle : top->GetComponentsInChildren<engine::Toggle>()) {
            controls.push_back(&toggle->gameObject());
        }
        for (const auto* slider : top->GetComponentsInChildren<engine::Slider>()) {
            if (slider->interactable) {
                controls.push_back(&slider->gameObject());
            }
        }
        for (const engine::GameObject* control : controls) {
            if (!control->ActiveInHierarchy()) {
                continue;
            }
            const engine::Rect rect =
                engine::Canvas::CanvasToWindow(control->GetComponent<engine::RectTransform>()->CanvasRect());
            EXPECT_TRUE(rect.width >= Thumb && rect.height >= Thumb)
                << view << ": " << PathOf(*control) << " is " << rect.width << " x " << rect.height
                << " px, under a thumb's " << Thumb;
        }
    }
    // Nothing a player reads or presses under `root` sits in the outer 3 % of the window (phone notches).
    void ExpectInSafeArea(const std::string& view, const std::string& root) {
        const glm::vec2 size(loop->GetBackend().DrawableSize());
        const glm::vec2 inset = size * 0.03f - 1.0f;
        const engine::Rect safe{inset.x, inset.y, size.x - 2.0f * inset.x, size.y - 2.0f * inset.y};
        const engine::GameObject* top = Find(root);
        ASSERT_NE(top, nullptr) << root;
        std::vector<const engine::GameObject*> shown;
        for (const auto* button : top->GetComponentsInChildren<engine::Button>()) {
            shown.push_back(&button->gameObject());
        }
        for (const auto* label : top->GetComponentsInChildren<engine::Label>()) {
            if (!label->text.empty()) {
                shown.push_back(&label->gameObject());
            }
        }
        for (const engine::GameObject* object : shown) {
            const engine::Rect rect =
                engine::Canvas::CanvasToWindow(object->GetComponent<engine::RectTransform>()->CanvasRect());
            EXPECT_TRUE(safe.Contains(rect.Min()) && safe.Contains(rect.Min() + rect.Size()))
                << view << ": " << PathOf(*object) << " at " << rect.x << ", " << rect.y << " (" << rect.width
                << " x " << rect.height << ") reaches into the outer 3 % of " << size.x << " x " << size.y;
        }
    }
    static std::string PathOf(const engine::GameObject& object) {
        return object.Parent() != nullptr && object.Parent()->Parent() != nullptr
                   ? PathOf(*object.Parent()) + "/" + object.name
                   : object.name;
    }
    // Where a text of that size lands in its box; the line gap is shared out above and below.
    static engine::Rect Aligned(const engine::Rect& box, glm::vec2 text, engine::TextAlignment alignment) {
        const int column = static_cast<int>(alignment) % 3;
        const int row = static_cast<int>(alignment) / 3;
        text = glm::min(text, box.Size());
        return {box.x + (box.width - text.x) * 0.5f * static_cast<float>(column),
                box.y + (box.height - text.y) * 0.5f * static_cast<float>(row), text.x, text.y};
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width - 1.0f && b.x < a.x + a.width - 1.0f && a.y < b.y + b.height - 1.0f &&
               b.y < a.y + a.height - 1.0f;
    }

    std::filesystem::path home;
    std::unique_ptr<frontend::GameLoop> loop;
};

bool Gold(const glm::vec3& c) {
    return c.r > 0.7f && c.g > 0.55f && c.b < 0.4f;
}
bool Green(const glm::vec3& c) {
    return c.g > 0.6f && c.r < 0.4f && c.b < 0.4f;
}
bool Reddish(const glm::vec3& c) {
    return c.r > 0.7f && c.g < 0.6f && c.b < 0.5f;
}
float Brightness(const glm::vec3& c) {
    return c.r + c.g + c.b;
}

TEST_P(PanelScreens, EveryPanelShowsItsStateAtAGlance) {
    const bool english = GetParam().language == Culture::English;
    FrameImage image = Shot("hub");
    const engine::Rect window{0.0f, 0.0f, static_cast<float>(image.size.x), static_cast<float>(image.size.y)};
    for (const char* station : {"TagTalentTree", "TagAlchemyTable", "TagDiary", "TagCryptMap", "TagChest"}) {
        ASSERT_TRUE(Visible(station)) << station;
        const engine::Rect tag = WindowRect(station);
        EXPECT_TRUE(window.Contains(tag.Min()) && window.Contains(tag.Min() + tag.Size()))
            << station << " is on screen";
        EXPECT_GT(image.Spread(tag), 0.03f) << station << " is drawn";
    }
    ExpectThumbSized("hub", "UI");

    Tap("TalentTree");
    Click("Talent1");
    image = Shot("talents");
    ExpectTextsLegible("talents", "TalentsPanel");
    ExpectThumbSized("talents", "TalentsPanel");
    EXPECT_GT(image.Share(WindowRect("ChosenTalent"), Gold), 0.05f) << "the chosen talent is framed";
    EXPECT_LT(Brightness(image.Mean(WindowRect("Talent9"))), Brightness(image.Mean(WindowRect("Talent2"))))
        << "a locked talent is darker than an open one";
    EXPECT_TRUE(Visible("Talent9/lock"));
    EXPECT_FALSE(Visible("Talent2/lock"));
    EXPECT_GT(image.Share(WindowRect("Talent9/lock"), Gold), 0.05f) << "the lock is drawn";
    // A locked talent of the top tier says what opens it, the longest texts the box holds.
    Click("Talent16");
    Shot("talents-locked");
    ExpectTextsLegible("talents, locked", "TalentsPanel");
    Click("BtnBack");
    Frames(60);

    Tap("AlchemyTable");
    Click("BtnPotionsMenu");
    Click("CraftHealthPotion");
    image = Shot("alchemy");
    ExpectTextsLegible("alchemy", "AlchemyPanel");
    ExpectThumbSized("alchemy", "AlchemyPanel");
    EXPECT_EQ(Text("MainIngredient/amount"), "×3");
    EXPECT_EQ(Text("IngredientA/amount"), "×1");
    EXPECT_EQ(Text("IngredientB/amount"), "×4");
    EXPECT_GT(image.Share(WindowRect("MainIngredient/amount"), Light), 0.01f) << "amounts are drawn";
    // Two dead eyes are too few for one potion (three): red, not green; nine bones are enough.
    EXPECT_GT(image.Share(WindowRect("DeadEyes/count"), Reddish), 0.01f);
    EXPECT_EQ(image.Share(WindowRect("DeadEyes/count"), Green), 0.0f);
    EXPECT_GT(image.Share(WindowRect("BoneParts/count"), Green), 0.01f);
    EXPECT_GT(image.Share(WindowRect("CraftHealthPotion"), Gold), 0.3f) << "the chosen craft is marked";
    EXPECT_FALSE(LoopBot::IsInteractable(Scene(), "BtnCraft"));
    const float disabledCraft = Brightness(image.Mean(WindowRect("BtnCraft")));
    Click("BtnBack");
    Frames(60);

    Tap("CryptMap");
    Click("Cript1");
    image = Shot("map");
    ExpectTextsLegible("map", "MapPanel");
    ExpectThumbSized("map", "MapPanel");
    EXPECT_TRUE(Visible("Cript3Requisite"));
    EXPECT_NE(Text("Cript3Requisite").find(english ? "Unlock" : "desbloquea"), std::string::npos)
        << Text("Cript3Requisite");
    EXPECT_GT(image.Share(WindowRect("Cript3Requisite"), Light), 0.01f) << "what opens it is drawn";
    EXPECT_FALSE(Visible("Cript1Requisite")) << "an open crypt shows its level";
    Click("BtnBack");
    Frames(60);

    Click("BtnShop");
    Click("TabHealthPotions");
    image = Shot("shop");
    ExpectTextsLegible("shop", "ShopPanel");
    ExpectThumbSized("shop", "ShopPanel");
    EXPECT_GT(image.Share(WindowRect("TabHealthPotions"), Gold), 0.3f) << "the chosen tab stands out";
    EXPECT_LT(image.Share(WindowRect("TabManaPotions"), Gold), 0.05f);
    // 20 coins: the pack of ten (40) is out of reach and says by how much, the single potion (5) is not.
    EXPECT_EQ(Text("BtnHp10/label"), english ? "20 short" : "Faltan 20");
    EXPECT_EQ(Text("BtnHp1/label"), english ? "Buy" : "Comprar");
    EXPECT_LT(Brightness(image.Mean(WindowRect("BtnHp10"))), Brightness(image.Mean(WindowRect("BtnHp1"))))
        << "a buy button that cannot be pressed looks disabled";
    EXPECT_LT(disabledCraft, Brightness(image.Mean(WindowRect("BtnHp1"))) * 0.9f) << "so does Craft at 0";
    Click("BtnShop");

    Click("BtnSettings");
    image = Shot("settings");
    ExpectTextsLegible("settings", "SettingsPanel");
    ExpectThumbSized("settings", "SettingsPanel");
    const char* current = english ? "BtnEnglish" : "BtnSpanish";
    const char* other = english ? "BtnSpanish" : "BtnEnglish";
    EXPECT_GT(image.Share(WindowRect(current), Gold), 0.3f) << "the current language is marked";
    EXPECT_LT(image.Share(WindowRect(other), Gold), 0.05f);
    EXPECT_EQ(Text(std::string(current) + "/label").rfind("✓", 0), 0u);

    // The controls for the device in hand, in the player's language, from the settings menu.
    platform::InputDevices::Use(platform::InputDevice::Keys);
    Click("BtnControls");
    image = Shot("controls-keys");
    ExpectTextsLegible("controls, keys", "ControlsHint");
    EXPECT_EQ(Text("ControlsHint/text"), HubCaptions::Text(HubCaption::HintKeys, GetParam().language));
    EXPECT_FALSE(Visible("ControlsHint/Gestures"));
    EXPECT_GT(image.Share(WindowRect("ControlsHint/text"), Light), 0.01f);
    platform::InputDevices::Use(platform::InputDevice::Touch);
    Frames(2);
    image = Shot("controls-touch");
    ExpectTextsLegible("controls, touch", "ControlsHint");
    EXPECT_EQ(Text("ControlsHint/text"), HubCaptions::Text(HubCaption::HintTouch, GetParam().language));
    ASSERT_TRUE(Visible("ControlsHint/Gestures"));
    EXPECT_GT(image.Spread(WindowRect("ControlsHint/Gestures")), 0.05f) << "the gestures are drawn";
    platform::InputDevices::Use(platform::InputDevice::Pad);
    Frames(2);
    EXPECT_EQ(Text("ControlsHint/text"), HubCaptions::Text(HubCaption::HintPad, GetParam().language));
    Click("ControlsHint");
    EXPECT_FALSE(Visible("ControlsHint"));
    platform::InputDevices::Use(platform::InputDevice::Keys);
    Click("BtnCloseSettings");

    Tap("Chest");
    Frames(60);
    Shot("loot");
    EXPECT_EQ(Text("LootRow0/quantity"), "25") << "the loot view shows what the run brought";
    ExpectTextsLegible("loot", "LootView");
    ExpectThumbSized("loot", "LootView");
}

// The run's interface as the hub's panels: texts inside their boxes, controls clear of the window's rim and
// a thumb's size on a phone, and so the pause menu and the question before leaving.
TEST_P(PanelScreens, TheRunInterfaceFitsEveryWindow) {
    engine::SceneManager::LoadScene(GameZoneSceneName);
    Frames(20);
    Shot("run");
    ExpectTextsLegible("run", "UI");
    ExpectThumbSized("run", "UI");
    ExpectInSafeArea("run", "UI");
    Click("BtnPause");
    Shot("run-paused");
    ExpectTextsLegible("paused", "PausePanel");
    ExpectThumbSized("paused", "PausePanel");
    Click("BtnResume");
    Click("BtnBack");
    Shot("run-leave");
    ExpectTextsLegible("leaving", "ConfirmPanel");
    ExpectThumbSized("leaving", "ConfirmPanel");
    Click("BtnConfirmNo");

    // A won run's banner, with the reward and the loot in its line.
    GameManager::CurrentTime = 20.0f;
    Scene().FindObjectOfType<CommonUI>()->LevelComplete();
    Scene().FindObjectOfType<CommonUI>()->BackToRestZone();
    Frames(30);
    Shot("run-won");
    ExpectTextsLegible("won", "Banners");
}

// Left-handed, the sticks and the action buttons change sides from the run's first frame, and keep to
// them when the phone turns and the interface lays out anew.
class LeftHanded : public PanelScreens {
protected:
    static constexpr std::array<const char*, 6> Controls{"MoveJoystick",    "LookJoystick",  "BtnCast",
                                                         "BtnHealthPotion", "BtnManaPotion", "BtnBack"};
    using Centres = std::array<glm::vec2, Controls.size()>;
    static Centres Measure() {
        Centres centres;
        for (std::size_t i = 0; i < Controls.size(); ++i) {
            centres[i] = WindowRect(Controls[i]).Center();
        }
        return centres;
    }
    void Turn(bool upright) {
        const Screen& screen = GetParam();
        const glm::ivec2 size =
            upright ? glm::ivec2(screen.width, screen.height) : glm::ivec2(screen.height, screen.width);
        SDL_SetWindowSize(static_cast<frontend::SdlBackend&>(loop->GetBackend()).GetWindow().Handle(), size.x,
                          size.y);
        Frames(2);
        ASSERT_EQ(loop->GetBackend().DrawableSize(), size);
    }
    void ExpectMirrored(const Centres& rightHanded, const std::string& when) {
        const float width = static_cast<float>(loop->GetBackend().DrawableSize().x);
        const Centres now = Measure();
        for (std::size_t i = 0; i + 1 < Controls.size(); ++i) {
            EXPECT_NEAR(now[i].x, width - rightHanded[i].x, 1.0f) << Controls[i] << " " << when;
            EXPECT_NEAR(now[i].y, rightHanded[i].y, 1.0f) << Controls[i] << " " << when;
        }
        EXPECT_NEAR(now.back().x, rightHanded.back().x, 1.0f) << "back is no thumb's control, " << when;
    }
};

TEST_P(LeftHanded, TheThumbsControlsChangeSidesFromTheStartAndThroughATurn) {
    engine::SceneManager::LoadScene(GameZoneSceneName);
    Frames(1);
    const Centres first = Measure();
    Turn(false);
    const Centres turned = Measure();
    Turn(true);

    platform::PlayerSettings settings = platform::Settings::Current();
    settings.leftHanded = true;
    platform::Settings::Change(settings);
    engine::SceneManager::LoadScene(GameZoneSceneName);
    Frames(1);
    ExpectMirrored(first, "at the start");
    Turn(false);
    ExpectMirrored(turned, "turned");
}

INSTANTIATE_TEST_SUITE_P(Phones, LeftHanded,
                         ::testing::Values(Screen{"412x915", 412, 915, Culture::Spanish},
                                           Screen{"915x412", 915, 412, Culture::English}),
                         TestName);

// At the largest text size the hub's words still stand inside their boxes: larger where there is room,
// as large as fits where there is not.
TEST_P(PanelScreens, TheLargestTextSizeKeepsEveryTextInItsBox) {
    platform::PlayerSettings settings = platform::Settings::Current();
    settings.interfaceScale = platform::PlayerSettings::MaxInterfaceScale;
    platform::Settings::Change(settings);
    Frames(2);
    Shot("large-hub");
    // The station tags' names may run a little past a narrow tag, as at every text size.
    for (const char* shown : {"TalentsAvailables", "BtnShop", "BtnSettings"}) {
        ExpectTextsLegible("hub", shown);
    }
    Click("BtnSettings");
    Shot("large-settings");
    ExpectTextsLegible("settings", "SettingsPanel");
    Click("BtnCloseSettings");
    Click("BtnShop");
    Click("TabHealthPotions");
    Shot("large-shop");
    ExpectTextsLegible("shop", "ShopPanel");
    Click("BtnShop");
    Tap("TalentTree");
    Click("Talent1");
    Shot("large-talents");
    ExpectTextsLegible("talents", "TalentsPanel");
}

INSTANTIATE_TEST_SUITE_P(Sizes, PanelScreens,
                         ::testing::Values(Screen{"1280x720", 1280, 720, Culture::Spanish},
                                           Screen{"1280x720", 1280, 720, Culture::English},
                                           Screen{"2400x1080", 2400, 1080, Culture::Spanish},
                                           Screen{"2400x1080", 2400, 1080, Culture::English},
                                           Screen{"800x600", 800, 600, Culture::Spanish},
                                           Screen{"800x600", 800, 600, Culture::English},
                                           Screen{"500x900", 500, 900, Culture::Spanish, true},
                                           Screen{"500x900", 500, 900, Culture::English, true},
                                           Screen{"412x915", 412, 915, Culture::Spanish, true},
                                           Screen{"412x915", 412, 915, Culture::English, true},
                                           Screen{"915x412", 915, 412, Culture::Spanish, true},
                                           Screen{"915x412", 915, 412, Culture::English, true}),
                         TestName);

// The settings menu's sliders as a phone player and a desk player use them: each finger drags its own, a
// tap jumps, the mouse drags, keys and the pad's stick choose and step; the value shows beside the track
// and the file is written when the player lets go.
class SettingsSliders : public PanelScreens {
protected:
    void SetUp() override {
        PanelScreens::SetUp();
        platform::Settings::Load(home.string() + "/");
        Click("BtnSettings");
    }
    static engine::Slider& SliderOf(const std::string& name) {
        return *Find(name)->GetComponent<engine::Slider>();
    }
    // The window point at `share` of the handle's travel along the slider.
    static glm::vec2 Along(const std::string& name, float share) {
        const engine::Rect rect = WindowRect(name);
        const glm::vec2 travel = SliderOf(name).Travel(rect);
        return {travel.x + travel.y * share, rect.Center().y};
    }
    glm::vec2 ScreenSize() const { return glm::vec2(loop->GetBackend().DrawableSize()); }
    // The ring stands on a control left of the music slider's column.
    static bool LeftOfMusic() {
        const engine::Rect music = WindowRect("MusicSlider");
        for (const engine::GameObject* control : frontend::WidgetBindings::Focusable(Scene())) {
            const auto* button = control->GetComponent<engine::Button>();
            const auto* toggle = control->GetComponent<engine::Toggle>();
            if ((button != nullptr && button->focused) || (toggle != nullptr && toggle->focused)) {
                return engine::Canvas::CanvasToWindow(
                           control->GetComponent<engine::RectTransform>()->CanvasRect())
                           .Center()
                           .x < music.x;
            }
        }
        return false;
    }
    std::string Stored() const {
        return platform::SettingsFile::ToJson(
            platform::SettingsFile::Load(platform::Settings::Path()).settings);
    }
};

TEST_P(SettingsSliders, FingersMouseKeysAndPadMoveTheSettingsSliders) {
    const platform::PlayerSettings& now = platform::Settings::Current();
    const glm::vec2 screen = ScreenSize();

    // Two fingers at once, each on its own slider; a drag slides on past the track's ends and edges.
    SdlInput::Finger(SDL_FINGERDOWN, 7, Along("EffectsSlider", 0.5f), screen);
    SdlInput::Finger(SDL_FINGERDOWN, 8, Along("TextSizeSlider", 0.0f), screen);
    Frames(1);
    EXPECT_NEAR(now.effectsVolume, 0.5f, 0.026f) << "a tap jumps to the finger";
    SdlInput::Finger(SDL_FINGERMOTION, 7, Along("EffectsSlider", 0.25f) + glm::vec2(0.0f, 40.0f), screen);
    SdlInput::Finger(SDL_FINGERMOTION, 8, Along("TextSizeSlider", 1.4f), screen);
    Frames(1);
    EXPECT_NEAR(now.effectsVolume, 0.25f, 0.026f);
    EXPECT_FLOAT_EQ(now.interfaceScale, platform::PlayerSettings::MaxInterfaceScale);
    EXPECT_FALSE(std::filesystem::exists(platform::Settings::Path())) << "nothing written while held";
    Frames(1);
    FrameImage image = Shot("sliders-held");
    EXPECT_EQ(Text("TextSizeSlider/value"), "150 %");
    EXPECT_GT(image.Share(WindowRect("TextSizeSlider/value"), Light), 0.01f) << "the value is drawn";
    SdlInput::Finger(SDL_FINGERUP, 7, Along("EffectsSlider", 0.25f), screen);
    SdlInput::Finger(SDL_FINGERUP, 8, Along("TextSizeSlider", 1.4f), screen);
    Frames(1);
    EXPECT_EQ(Stored(), platform::SettingsFile::ToJson(now)) << "kept when the fingers lift";

    // The mouse drags the music slider.
    SdlInput::Mouse(SDL_MOUSEBUTTONDOWN, Along("MusicSlider", 0.1f));
    SdlInput::Mouse(SDL_MOUSEMOTION, Along("MusicSlider", 0.8f));
    SdlInput::Mouse(SDL_MOUSEBUTTONUP, Along("MusicSlider", 0.8f));
    Frames(2);
    EXPECT_NEAR(now.musicVolume, 0.8f, 0.026f);
    EXPECT_EQ(Text("MusicSlider/value"), "80 %");
    EXPECT_EQ(Stored(), platform::SettingsFile::ToJson(now));

    // Keys: the first arrow rings the menu's first control, down (and across to its column, where the
    // columns stand side by side) walks to the music slider and on to the next one, right and left step it.
    for (int press = 0; press < 6 && !SliderOf("MusicSlider").focused; ++press) {
        const SDL_Keycode key = press > 0 && LeftOfMusic() ? SDLK_RIGHT : SDLK_DOWN;
        SdlInput::Key(key);
        SdlInput::Key(key, SDL_KEYUP);
        Frames(1);
    }
    ASSERT_TRUE(SliderOf("MusicSlider").focused);
    SdlInput::Key(SDLK_DOWN);
    SdlInput::Key(SDLK_DOWN, SDL_KEYUP);
    SdlInput::Key(SDLK_RIGHT);
    SdlInput::Key(SDLK_RIGHT, SDL_KEYUP);
    Frames(2);
    EXPECT_FALSE(SliderOf("MusicSlider").focused);
    ASSERT_TRUE(SliderOf("EffectsSlider").focused);
    EXPECT_NEAR(now.effectsVolume, 0.3f, 0.001f);
    image = Shot("sliders-keys");
    EXPECT_GT(image.Share(WindowRect("EffectsSlider"), Gold), 0.005f) << "the chosen slider is ringed";
    EXPECT_LT(image.Share(WindowRect("MusicSlider"), Gold), 0.001f) << "and only that one";
    EXPECT_EQ(Stored(), platform::SettingsFile::ToJson(now));

    // The pad's stick: one push one step; held, it waits, then repeats.
    frontend::WidgetFocus pad;
    double t = 0.0;
    for (int push = 0; push < 6 && !SliderOf("MusicSlider").focused; ++push, t += 0.2) {
        // Down from nothing chosen: the first control, then on down (or across).
        pad.Pad(push > 0 && LeftOfMusic() ? glm::vec2{1.0f, 0.0f} : glm::vec2{0.0f, -1.0f}, t, Scene());
        pad.Pad({0.0f, 0.0f}, t + 0.1, Scene());
    }
    ASSERT_TRUE(SliderOf("MusicSlider").focused);
    pad.Pad({-1.0f, 0.0f}, t, Scene());
    EXPECT_NEAR(now.musicVolume, 0.75f, 0.001f);
    pad.Pad({-1.0f, 0.0f}, t + frontend::WidgetFocus::FirstRepeat * 0.9, Scene());
    EXPECT_NEAR(now.musicVolume, 0.75f, 0.001f) << "no repeat before the wait";
    pad.Pad({-1.0f, 0.0f}, t + frontend::WidgetFocus::FirstRepeat, Scene());
    pad.Pad({-1.0f, 0.0f}, t + frontend::WidgetFocus::FirstRepeat + frontend::WidgetFocus::Repeat, Scene());
    EXPECT_NEAR(now.musicVolume, 0.65f, 0.001f);

    // With the menu closed no slider shows: the arrows move the ring over the hub and no setting changes.
    Click("BtnCloseSettings");
    SdlInput::Key(SDLK_RIGHT);
    SdlInput::Key(SDLK_RIGHT, SDL_KEYUP);
    SdlInput::Key(SDLK_RIGHT);
    SdlInput::Key(SDLK_RIGHT, SDL_KEYUP);
    Frames(1);
    EXPECT_NEAR(now.effectsVolume, 0.3f, 0.001f);
    EXPECT_FALSE(SliderOf("EffectsSlider").focused);
}

INSTANTIATE_TEST_SUITE_P(Phones, SettingsSliders,
                         ::testing::Values(Screen{"915x412", 915, 412, Culture::English},
                                           Screen{"412x915", 412, 915, Culture::Spanish}),
                         TestName);

// Keys and the pad reach every control of every hub panel: the arrows, tried each way from each control
// the ring reaches (starting where the first press puts it), get to every control a tap could reach on
// what is open.
class FocusWalk : public PanelScreens {
protected:
    // Where a fresh ring ends after the first press and then `path`.
    static engine::GameObject* Follow(const std::vector<frontend::KeyRole>& path) {
        frontend::WidgetFocus focus;
        focus.Key(frontend::KeyRole::MoveDown, Scene());
        for (const frontend::KeyRole role : path) {
            focus.Key(role, Scene());
        }
        engine::GameObject* at = focus.Focused(Scene());
        focus.Drop(Scene());
        return at;
    }
    static std::set<std::string> Walk() {
        using frontend::KeyRole;
        std::set<std::string> reached;
        std::vector<std::vector<KeyRole>> paths{{}};
        for (std::size_t next = 0; next < paths.size(); ++next) {
            const engine::GameObject* at = Follow(paths[next]);
            if (at == nullptr || !reached.insert(PathOf(*at)).second) {
                continue;
            }
            for (const KeyRole role :
                 {KeyRole::MoveUp, KeyRole::MoveDown, KeyRole::MoveLeft, KeyRole::MoveRight}) {
                std::vector<KeyRole> longer = paths[next];
                longer.push_back(role);
                paths.push_back(longer);
            }
        }
        return reached;
    }
    // The live controls under `root` a tap at their centre would hit.
    static std::set<std::string> Tappable(const std::string& root) {
        std::set<std::string> found;
        const engine::GameObject* top = Find(root);
        EXPECT_NE(top, nullptr) << root;
        if (top == nullptr) {
            return found;
        }
        const auto add = [&](const engine::GameObject& control, bool live) {
            if (!live || !control.ActiveInHierarchy()) {
                return;
            }
            const engine::Rect rect = control.GetComponent<engine::RectTransform>()->CanvasRect();
            for (const engine::GameObject* hit = engine::Canvas::HitTest(Scene(), rect.Center());
                 hit != nullptr; hit = hit->Parent()) {
                if (hit == &control) {
                    found.insert(PathOf(control));
                    return;
                }
            }
        };
        for (const auto* button : top->GetComponentsInChildren<engine::Button>()) {
            add(button->gameObject(), button->interactable);
        }
        for (const auto* toggle : top->GetComponentsInChildren<engine::Toggle>()) {
            add(toggle->gameObject(), toggle->interactable);
        }
        for (const auto* slider : top->GetComponentsInChildren<engine::Slider>()) {
            add(slider->gameObject(), slider->interactable);
        }
        return found;
    }
    void ExpectEveryControlReached(const std::string& view, const std::string& root,
                                   std::set<std::string> alsoExpected = {}) {
        const std::set<std::string> reached = Walk();
        std::set<std::string> expected = Tappable(root);
        expected.insert(alsoExpected.begin(), alsoExpected.end());
        EXPECT_FALSE(expected.empty()) << view;
        for (const std::string& control : expected) {
            EXPECT_EQ(reached.count(control), 1u) << view << ": the arrows never reach " << control;
        }
    }
};

TEST_P(FocusWalk, TheArrowsReachEveryControlOfEveryPanel) {
    ExpectEveryControlReached("hub", "UI");
    Tap("TalentTree");
    ExpectEveryControlReached("talents", "TalentsPanel", {"BtnBack"});
    Click("BtnBack");
    Frames(60);
    Tap("AlchemyTable");
    Click("BtnPotionsMenu");
    ExpectEveryControlReached("alchemy", "AlchemyPanel", {"BtnBack"});
    Click("BtnBack");
    Frames(60);
    Tap("CryptMap");
    Click("Cript1");
    ExpectEveryControlReached("map", "MapPanel", {"BtnBack"});
    Click("BtnBack");
    Frames(60);
    Click("BtnShop");
    Click("TabHealthPotions");
    ExpectEveryControlReached("shop", "ShopPanel", {"BtnShop"});
    Click("BtnShop");
    Click("BtnSettings");
    ExpectEveryControlReached("settings", "SettingsPanel");
    Click("BtnCredits");
    ExpectEveryControlReached("credits", "SettingsPanel/CreditsPanel");
    Click("BtnCloseCredits");
    Click("BtnCloseSettings");
    Tap("Chest");
    Frames(60);
    ExpectEveryControlReached("loot", "LootView");
}

INSTANTIATE_TEST_SUITE_P(Sizes, FocusWalk,
                         ::testing::Values(Screen{"412x915", 412, 915, Culture::Spanish},
                                           Screen{"915x412", 915, 412, Culture::English},
                                           Screen{"1280x720", 1280, 720, Culture::English}),
                         TestName);

// A player with keys or a pad: the ring shows where they are, Enter and the pad's A press what it rests on,
// a finger puts it away, and in a run the arrows move the hero, not the ring, until the pause menu opens.
using KeysAndPad = PanelScreens;

TEST_P(KeysAndPad, TheRingShowsWhereKeysAndThePadAreAndEnterOrAPressesIt) {
    Click("BtnShop");
    SdlInput::Key(SDLK_DOWN);
    SdlInput::Key(SDLK_DOWN, SDL_KEYUP);
    Frames(1);
    engine::GameObject* first = Find("TabHealthPotions");
    ASSERT_TRUE(first->GetComponent<engine::Button>()->focused) << "the first press rings the first tab";
    const engine::Rect tab = WindowRect("TabHealthPotions");
    FrameImage image = Shot("ring");
    const float edge = std::max(4.0f, 6.0f * engine::Canvas::Scale());
    const engine::Rect above{tab.x, tab.y - edge, tab.width, edge};
    EXPECT_GT(image.Share(above, Gold), 0.1f) << "a gold ring is drawn round the tab";
    const engine::Rect aboveOther = WindowRect("TabManaPotions");
    EXPECT_LT(image.Share({aboveOther.x, aboveOther.y - edge, aboveOther.width, edge}, Gold), 0.02f)
        << "and round no other";

    SdlInput::Key(SDLK_RIGHT);
    SdlInput::Key(SDLK_RIGHT, SDL_KEYUP);
    SdlInput::Key(SDLK_RETURN);
    SdlInput::Key(SDLK_RETURN, SDL_KEYUP);
    Frames(3);
    EXPECT_TRUE(Visible("ManaPotionPanel")) << "Enter pressed the tab the ring moved to";
    EXPECT_FALSE(Visible("HealthPotionPanel"));

    // The pad's A, through the same input as the pad's events: the first press brings the ring where nothing
    // is there to cast, the next presses what it rests on.
    frontend::InputMapper pad;
    frontend::DeviceEvent a;
    a.type = frontend::DeviceEvent::Type::PadButton;
    a.action = frontend::PlayerAction::Cast;
    Click("BtnShop");
    Click("BtnSettings");
    pad.Handle(a, &Scene());
    engine::GameObject* ringed = nullptr;
    for (const char* name : {"SoundToggle", "MusicSlider"}) {
        const engine::GameObject* control = Find(std::string("SettingsPanel/") + name);
        const auto* toggle = control->GetComponent<engine::Toggle>();
        const auto* slider = control->GetComponent<engine::Slider>();
        if ((toggle != nullptr && toggle->focused) || (slider != nullptr && slider->focused)) {
            ringed = Find(std::string("SettingsPanel/") + name);
        }
    }
    ASSERT_NE(ringed, nullptr) << "A brings the ring to the menu's first control";
    if (auto* toggle = ringed->GetComponent<engine::Toggle>()) {
        const bool was = toggle->IsOn();
        pad.Handle(a, &Scene());
        Frames(2);
        EXPECT_NE(toggle->IsOn(), was) << "A flips the switch under the ring";
    }
    // A finger puts the ring away.
    SdlInput::Finger(SDL_FINGERDOWN, 3, {2.0f, 2.0f}, glm::vec2(loop->GetBackend().DrawableSize()));
    SdlInput::Finger(SDL_FINGERUP, 3, {2.0f, 2.0f}, glm::vec2(loop->GetBackend().DrawableSize()));
    SdlInput::Key(SDLK_DOWN);
    SdlInput::Key(SDLK_DOWN, SDL_KEYUP);
    Frames(1);
    SdlInput::Finger(SDL_FINGERDOWN, 4, {2.0f, 2.0f}, glm::vec2(loop->GetBackend().DrawableSize()));
    Frames(1);
    SdlInput::Finger(SDL_FINGERUP, 4, {2.0f, 2.0f}, glm::vec2(loop->GetBackend().DrawableSize()));
    Frames(1);
    for (const auto* button : Scene().FindObjectsOfType<engine::Button>(true)) {
        EXPECT_FALSE(button->focused) << button->gameObject().name;
    }
    Click("BtnCloseSettings");

    // In a run the arrows are the hero's; with the pause menu open they move the ring over it.
    engine::SceneManager::LoadScene(GameZoneSceneName);
    Frames(20);
    EXPECT_TRUE(frontend::WidgetBindings::Focusable(Scene()).empty());
    ASSERT_TRUE(LoopBot::ClickWidget(Scene(), "BtnPause"));
    Frames(2);
    std::vector<std::string> names;
    for (const engine::GameObject* control : frontend::WidgetBindings::Focusable(Scene())) {
        names.push_back(control->name);
    }
    EXPECT_EQ(names, std::vector<std::string>{"BtnResume"});
    SdlInput::Key(SDLK_UP);
    SdlInput::Key(SDLK_UP, SDL_KEYUP);
    SdlInput::Key(SDLK_RETURN);
    SdlInput::Key(SDLK_RETURN, SDL_KEYUP);
    Frames(3);
    EXPECT_FALSE(LoopBot::IsVisible(Scene(), "PausePanel")) << "Enter resumed the run";
}

// Keys or the pad in hand, a panel that opens has the ring on its first control at once, and closing it
// puts the ring back where it stood.
TEST_P(KeysAndPad, APanelOpenedByKeysOrThePadTakesTheRing) {
    const auto ringed = []() -> engine::GameObject* {
        for (engine::GameObject* control : frontend::WidgetBindings::Focusable(Scene())) {
            const auto* button = control->GetComponent<engine::Button>();
            const auto* toggle = control->GetComponent<engine::Toggle>();
            const auto* slider = control->GetComponent<engine::Slider>();
            if ((button != nullptr && button->focused) || (toggle != nullptr && toggle->focused) ||
                (slider != nullptr && slider->focused)) {
                return control;
            }
        }
        return nullptr;
    };
    const auto press = [this](SDL_Keycode key) {
        SdlInput::Key(key);
        SdlInput::Key(key, SDL_KEYUP);
        Frames(3);
    };
    press(SDLK_DOWN);
    engine::GameObject* onHub = ringed();
    ASSERT_NE(onHub, nullptr);
    press(SDLK_TAB);
    ASSERT_TRUE(Visible("SettingsPanel"));
    ASSERT_NE(ringed(), nullptr) << "no arrow needed";
    EXPECT_EQ(ringed(), frontend::WidgetBindings::Focusable(Scene()).front());
    EXPECT_EQ(PathOf(*ringed()).rfind("SettingsPanel/", 0), 0u) << PathOf(*ringed());
    press(SDLK_ESCAPE);
    ASSERT_FALSE(Visible("SettingsPanel"));
    EXPECT_EQ(ringed(), onHub) << "back where it stood";

    // The pad's A brings the ring to the hub's first control and presses it; the panel it opens (a station
    // flies the camera first) has the ring on its own first control; B closes it.
    frontend::InputMapper pad;
    frontend::DeviceEvent button;
    button.type = frontend::DeviceEvent::Type::PadButton;
    const auto padPress = [&](frontend::PlayerAction action, int frames) {
        button.action = action;
        pad.Handle(button, &Scene());
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            pad.Apply(&Scene());
        }
    };
    padPress(frontend::PlayerAction::Cast, 1);
    engine::GameObject* first = ringed();
    ASSERT_NE(first, nullptr);
    padPress(frontend::PlayerAction::Cast, 90);
    const engine::GameObject* panel = frontend::WidgetBindings::OpenPanel(Scene());
    ASSERT_NE(panel, nullptr) << PathOf(*first) << " opened nothing";
    ASSERT_NE(ringed(), nullptr);
    EXPECT_EQ(ringed(), frontend::WidgetBindings::Focusable(Scene()).front()) << panel->name;
    padPress(frontend::PlayerAction::Back, 90);
    EXPECT_EQ(frontend::WidgetBindings::OpenPanel(Scene()), nullptr) << panel->name << " closed";
    EXPECT_EQ(ringed(), first);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeysAndPad,
                         ::testing::Values(Screen{"1280x720", 1280, 720, Culture::English},
                                           Screen{"412x915", 412, 915, Culture::Spanish}),
                         TestName);

} // namespace
