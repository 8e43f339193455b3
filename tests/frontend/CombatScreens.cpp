/*
 * Runs whole crypt scenes through the real game loop on an offscreen video driver and judges the
 * drawn pictures by their pixels. A test arranges the scene, steps frames at a fixed rate, takes a
 * picture, projects world points into it and compares colours there. Game state such as health,
 * time, zone and language lives in GameManager's statics, which the tests write directly before
 * stepping on. The picture shows the last drawn frame, so a change needs at least one frame before
 * it can be seen.
 */
#include "FrameImage.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/SphereCollider.h"
#include "frontend/GameLoop.h"
#include "model/GameManager.h"
#include "model/MonsterTypes.h"
#include "model/Player.h"
#include "model/ZoneTypes.h"
#include "run/CommonUI.h"
#include "run/MonsterManager.h"
#include "run/PlayerController.h"
#include "run/playerAttack.h"
#include "scenes/GameZone.h"
#include "scenes/GameZoneDamageNumbers.h"
#include "scenes/GameZoneHurt.h"
#include "scenes/GameZoneOccluder.h"
#include "scenes/GameZoneSeeThrough.h"
#include "scenes/HubCaptions.h"
#include "scenes/LoopBot.h"
#include "scenes/RestZone.h"
#include "scenes/RunBanner.h"
#include "scenes/SceneRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::MonsterTypes;

namespace {

// The share of a colour that is not grey, as a direction: two lit shades of one paint point the same way.
glm::vec3 Tint(const glm::vec3& c) {
    const glm::vec3 tint = c - glm::vec3{(c.r + c.g + c.b) / 3.0f};
    const float length = glm::length(tint);
    return length > 1e-4f ? tint / length : glm::vec3{0.0f};
}

// A crypt run drawn by the real renderer, with monsters put where a check wants them;
// SPELLCRYPT_SHOTS=dir keeps the pictures.
class CombatScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // The drivers and the data folder are set before the loop starts, because they are read
        // while it starts up. Pointing the data folder at a temporary directory keeps the tests
        // away from a player's saved files.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        home = std::filesystem::temp_directory_path() / ("spellcrypt-combat-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        frontend::GameLoop::Settings settings;
        settings.window.vsync = false;
        // Together with the constant time passed to Frame, this lets tests count game time in
        // frames, whatever the speed of the machine.
        settings.fixedStep = true;
        settings.pauseOnFocusLoss = false;
        loop = std::make_unique<frontend::GameLoop>();
        std::string error;
        ASSERT_TRUE(loop->Start(settings, error)) << error;
        // Scenes are loaded by name, so they must be registered first.
        RegisterScenes();
        engine::SceneManager::LoadScene(GameZoneSceneName);
        Frames(20);
    }
    void TearDown() override {
        // The scene is taken down while the loop still exists, and the folder is removed last,
        // after both.
        engine::SceneManager::Reset();
        loop.reset();
        std::filesystem::remove_all(home);
    }

    // Steps game time by 1/60 second a frame, so 60 frames are one second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop->Frame(1.0f / 60.0f);
        }
    }
    // References obtained through this scene, the hero included, are stale once another scene is
    // loaded and must be fetched again.
    static engine::Scene& Scene() { return *engine::SceneManager::Current(); }
    static engine::GameObject& Hero() { return *Scene().FindWithTag("Player"); }

    // Saves a PNG and then reads the same frame back for the checks, with no frame stepped in
    // between, so the kept picture is the one that was judged. Without the environment variable
    // the PNG goes to the temporary folder and disappears with it.
    FrameImage Shot(const std::string& name) {
        FrameImage image;
        image.size = loop->GetBackend().DrawableSize();
        std::string error;
        const char* keep = std::getenv("SPELLCRYPT_SHOTS");
        const std::string path = (keep != nullptr ? std::filesystem::path(keep) : home) / (name + ".png");
        EXPECT_TRUE(loop->SaveScreenshot(path, error)) << error;
        image.rgba = loop->GetRenderer().ReadPixels(image.size);
        return image;
    }

    // Where a world point lands in the window, in pixels from the top-left.
    static glm::vec2 OnScreen(const glm::vec3& world) {
        const glm::vec3 at = engine::Camera::Main()->WorldToScreenPoint(world, engine::Screen::Size());
        return {at.x, at.y};
    }

    // Takes just x and z from the given point; the height is the hero's, so callers need not know
    // where the floor is. The rotation is the identity, written with w first.
    engine::GameObject& AddMonster(MonsterTypes type, const glm::vec3& at) {
        engine::GameObject& holder = Scene().CreateObject("TestMonsters");
        engine::GameObject* monster = Scene().Instantiate(
            GameZoneMonsterTemplate(type), holder, glm::vec3{at.x, Hero().transform().Position().y, at.z},
            glm::quat{1.0f, 0.0f, 0.0f, 0.0f});
        EXPECT_NE(monster, nullptr);
        return *monster;
    }

    std::filesystem::path home;
    std::unique_ptr<frontend::GameLoop> loop;
};

TEST_F(CombatScreens, TheHerosPartsAreDrawnInTheirOwnColours) {
    Frames(5);
    const FrameImage image = Shot("hero-parts");
    // Hat, robe, staff orb, skirt: each part's centre on screen shows that part's paint, lit or not.
    const struct {
        // Path of the joint below the hero, and the index of the part among that joint's mesh
        // renderers. Adding or reordering renderers on a joint changes which part an index means.
        const char* joint;
        std::size_t part;
    } parts[] = {
        {"Body/Hips/Torso/Head", 2}, {"Body/Hips/Torso", 0}, {"Body/Hips/Torso/ArmR", 2}, {"Body/Hips", 0}};
    for (const auto& part : parts) {
        engine::GameObject* joint = Hero().Find(part.joint);
        ASSERT_NE(joint, nullptr) << part.joint;
        const auto renderers = joint->GetComponents<engine::MeshRenderer>();
        ASSERT_GT(renderers.size(), part.part) << part.joint;
        const engine::MeshRenderer& renderer = *renderers[part.part];
        // The fourth column of the draw matrix is its translation, which is where the part's own
        // origin lands in the world.
        const glm::vec2 at = OnScreen(glm::vec3(renderer.DrawMatrix()[3]));
        const glm::vec3 seen = image.Mean({at.x - 1.0f, at.y - 1.0f, 3.0f, 3.0f});
        // Both tints have length 1, so the dot product is the cosine of the angle between them;
        // 0.8 allows about 37 degrees. Brightness plays no part.
        EXPECT_GT(glm::dot(Tint(seen), Tint(glm::vec3(renderer.color))), 0.8f)
            << part.joint << " shows " << seen.r << "," << seen.g << "," << seen.b;
    }
}

TEST_F(CombatScreens, LowHealthReddensTheScreenEdgeMostAtTheRimAndInTheCorners) {
    const FrameImage calm = Shot("edge-calm");
    // A tenth of full health, but at least 1: with a small maximum the integer division could give
    // 0, which would be no health at all instead of low health.
    GameManager::Player->CurrentHealth = std::max(1, GameManager::Player->MaxHealth() / 10);
    // Past the blow's flare and shake; the low-health glow stays.
    Frames(90);
    auto* hurt = Scene().FindObjectOfType<GameZoneHurt>();
    ASSERT_NE(hurt, nullptr);
    ASSERT_GT(hurt->Redness(), 0.2f);
    const FrameImage red = Shot("edge-hurt");
    const float scale = engine::Canvas::Scale();
    // How much redder a spot turned.
    const auto redder = [&](float x, float y) {
        const engine::Rect spot{x * scale - 1.0f, y * scale - 1.0f, 3.0f, 3.0f};
        const glm::vec3 change = red.Mean(spot) - calm.Mean(spot);
        return change.r - (change.g + change.b) * 0.5f;
    };
    // Half the window height in canvas units, so the samples run inwards from the middle of the
    // left side, away from the corners.
    const float side = engine::Screen::Size().y * 0.5f / scale;
    const float rim = redder(15.0f, side);
    const float middle = redder(50.0f, side);
    const float inner = redder(95.0f, side);
    EXPECT_GT(rim, middle);
    EXPECT_GT(middle, inner);
    EXPECT_GT(inner, 0.01f);
    // At 200 units the glow must have ended, although at 95 it still has to be measurable. This
    // keeps the middle of the screen free of red.
    EXPECT_NEAR(redder(200.0f, side), 0.0f, 0.01f);
    // Where the side and the top meet, both tints stack.
    EXPECT_GT(redder(15.0f, 15.0f), rim);
}

TEST_F(CombatScreens, AHitLeavesItsDamageFloatingOverTheMonster) {
    const glm::vec3 hero = Hero().transform().Position();
    engine::GameObject& monster = AddMonster(MonsterTypes::UndeadNormal, hero + glm::vec3{0.0f, 0.0f, 3.0f});
    // Turns the hero to the monster's x and z at his own height, so that he faces it without
    // tilting.
    Hero().transform().LookAt({hero.x, hero.y, hero.z + 3.0f});
    Frames(2);
    // Full mana, so that the attack cannot fail for want of it.
    GameManager::Player->CurrentMana = GameManager::Player->MaxMana();
    Hero().GetComponent<playerAttack>()->Hit();
    auto* numbers = Scene().FindObjectOfType<GameZoneDamageNumbers>();
    ASSERT_NE(numbers, nullptr);
    // Waits for the bolt to arrive, at most 40 frames or two thirds of a second, and stops at the
    // first number, so that the picture is taken while it is still showing.
    for (int i = 0; i < 40 && numbers->Showing() == 0; ++i) {
        Frames(1);
    }
    ASSERT_GT(numbers->Showing(), 0u) << "the bolt hit the monster in front";
    Frames(8);
    const FrameImage image = Shot("damage-number");
    engine::Label* shown = nullptr;
    for (engine::Label* label : numbers->labels) {
        // Labels may be present but switched off, so the active state decides which one is on
        // screen.
        if (label->gameObject().ActiveInHierarchy()) {
            shown = label;
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->text.empty());
    // The number's own pixels: light text above the monster's head.
    const glm::vec2 over = OnScreen(monster.transform().Position() + glm::vec3{0.0f, 1.6f, 0.0f});
    // 120 x 90 pixels, from 70 above the projected point to 20 below it, which leaves room for the
    // number to rise. One percent of that area is 108 pixels.
    const engine::Rect around{over.x - 60.0f, over.y - 70.0f, 120.0f, 90.0f};
    EXPECT_GT(image.Share(around, [](const glm::vec3& c) { return c.r + c.g + c.b > 2.4f; }), 0.01f);
    // And its dark rim, which keeps it readable on any floor (a drop shadow alone gives a fifth of this).
    EXPECT_GT(image.Share(around, [](const glm::vec3& c) { return c.r + c.g + c.b < 0.2f; }), 0.009f);
}

} // namespace

TEST_F(CombatScreens, ACrowdShowsEveryMonsterAsItsOwnBody) {
    const glm::vec3 hero = Hero().transform().Position();
    constexpr int Crowd = 8;
    std::vector<engine::GameObject*> crowd;
    // All spawned on one spot, as a spawn point does.
    for (int i = 0; i < Crowd; ++i) {
        // The shared spot is the point of the test: the monsters can be told apart later only if
        // they push each other away while they walk.
        crowd.push_back(&AddMonster(MonsterTypes::SkeletonKnightNormal, hero + glm::vec3{0.0f, 0.0f, 7.0f}));
    }
    // Out of reach of their blows, so they only gather round the hero.
    Frames(2);
    for (engine::GameObject* monster : crowd) {
        // Switching off the reach object keeps them from striking while they still move, so the
        // hero survives the two and a half seconds that follow.
        monster->GetComponent<MonsterManager>()->reach->gameObject().SetActive(false);
    }
    Frames(150);
    const FrameImage image = Shot("crowd");
    std::vector<glm::vec2> heads;
    for (engine::GameObject* monster : crowd) {
        engine::GameObject* head = monster->Find("Body/Hips/Torso/Head");
        ASSERT_NE(head, nullptr);
        heads.push_back(OnScreen(head->transform().Position()));
    }
    for (std::size_t i = 0; i < heads.size(); ++i) {
        // Starting at i + 1 visits each pair once, 28 pairs for eight monsters.
        for (std::size_t j = i + 1; j < heads.size(); ++j) {
            const glm::vec3 a = crowd[i]->transform().Position();
            const glm::vec3 b = crowd[j]->transform().Position();
            // Bodies are compared on the ground plane and heads in pixels, because monsters
            // standing apart in the world can still cover one another from the camera's angle.
            EXPECT_GT(glm::length(glm::vec2{a.x - b.x, a.z - b.z}), 0.6f) << "bodies " << i << " and " << j;
            EXPECT_GT(glm::length(heads[i] - heads[j]), 10.0f)
                << "heads " << i << " and " << j << " on screen";
        }
    }
    // Each head is drawn: the pale skull stands out from the floor in front of the hero.
    const glm::vec2 floorAt = OnScreen(hero + glm::vec3{0.0f, -0.9f, -1.5f});
    const glm::vec3 floor = image.Mean({floorAt.x - 20.0f, floorAt.y - 5.0f, 40.0f, 10.0f});
    const float floorLight = floor.r + floor.g + floor.b;
    for (const glm::vec2& at : heads) {
        const float pale =
            image.Share({at.x - 4.0f, at.y - 4.0f, 9.0f, 9.0f},
                        [floorLight](const glm::vec3& c) { return c.r + c.g + c.b > floorLight + 0.3f; });
        // Pale means 0.3 brighter than the floor in the sum of the three channels. A fifth of the
        // 81 pixels is 16.2, so at least 17 have to qualify.
        EXPECT_GT(pale, 0.2f) << "a pale skull at " << at.x << "," << at.y;
    }
}

TEST_F(CombatScreens, TheHeroShowsThroughAPillarInFrontOfTheCamera) {
    // Just behind a pillar of the first crypt as the camera looks.
    engine::GameObject* pillar = nullptr;
    for (auto* occluder : Scene().FindObjectsOfType<GameZoneOccluder>()) {
        const glm::vec3 at = occluder->transform().Position();
        // If several occluders lie in this corner of the crypt, the last one found is used.
        if (at.x > 5.0f && at.z > 5.0f) {
            pillar = &occluder->gameObject();
        }
    }
    ASSERT_NE(pillar, nullptr);
    const glm::vec3 behind = pillar->transform().Position() + glm::vec3{0.15f, 0.0f, 1.5f};
    // The hero keeps his own height; just x and z come from the pillar. The half second that
    // follows gives the camera and the see-through effect time to react.
    Hero().transform().SetPosition({behind.x, Hero().transform().Position().y, behind.z});
    Frames(30);
    const auto* seeThrough = Scene().FindObjectOfType<GameZoneSeeThrough>();
    ASSERT_NE(seeThrough, nullptr);
    // Checked before the pixels: without it the colour test would also pass if the hero simply
    // stood in plain view.
    ASSERT_TRUE(seeThrough->Hides(*pillar->GetComponent<GameZoneOccluder>()))
        << "the pillar stands in the way";
    const FrameImage image = Shot("behind-pillar");
    engine::GameObject* torso = Hero().Find("Body/Hips/Torso");
    ASSERT_NE(torso, nullptr);
    // Part 0 of the torso is the robe, the same index as in the test of the hero's colours.
    const engine::MeshRenderer& robe = *torso->GetComponents<engine::MeshRenderer>()[0];
    const glm::vec2 at = OnScreen(glm::vec3(robe.DrawMatrix()[3]));
    const glm::vec3 seen = image.Mean({at.x - 1.0f, at.y - 1.0f, 3.0f, 3.0f});
    EXPECT_GT(glm::dot(Tint(seen), Tint(glm::vec3(robe.color))), 0.8f)
        << "the robe's blue shows through: " << seen.r << "," << seen.g << "," << seen.b;
}

TEST_F(CombatScreens, TheEndOfARunSaysHowItWentInThePlayersLanguage) {
    using Assets::Scriptts::Models::Culture;
    const struct {
        const char* name;
        Culture language;
        // Brings the run to its end. It is called after the scene is loaded and the language
        // chosen, so it acts on the new hero.
        std::function<void()> end;
        HubCaption title;
    } cases[] = {
        {"defeat", Culture::Spanish,
         [] {
             GameManager::Player->MasterOfLifeAvailableCharges = 0;
             Hero().GetComponent<PlayerController>()->Die();
         },
         HubCaption::Defeat},
        {"time-up", Culture::English,
         [this] {
             AddMonster(MonsterTypes::UndeadNormal,
                        Hero().transform().Position() + glm::vec3{6.0f, 0.0f, 6.0f});
             Frames(2);
             // The clock counts down, so 0.1 second is used up after about 6 frames, well within
             // the 30 that follow.
             GameManager::CurrentTime = 0.1f;
         },
         HubCaption::TimeUp},
        {"victory", Culture::English,
         [] {
             // Leaves plenty of time on the clock, so that it cannot run out in the half second
             // before the picture.
             GameManager::CurrentTime = 20.0f;
             Scene().FindObjectOfType<CommonUI>()->LevelComplete();
             Scene().FindObjectOfType<CommonUI>()->BackToRestZone();
         },
         HubCaption::Victory},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh scene, so the banner of the previous ending cannot be
        // mistaken for this one's.
        engine::SceneManager::LoadScene(GameZoneSceneName);
        Frames(5);
        // Set before the run ends, so that the banner is filled in the language the case expects.
        GameManager::Player->SelectedLanguage = c.language;
        c.end();
        Frames(30);
        const FrameImage image = Shot(std::string("end-") + c.name);
        RunBanner* shown = nullptr;
        for (RunBanner* banner : Scene().FindObjectsOfType<RunBanner>()) {
            // A banner may be shown without a title; the one sought has both.
            if (banner->Shown() && !banner->Title().empty()) {
                shown = banner;
            }
        }
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(shown->Title(), HubCaptions::Text(c.title, c.language)) << c.name;
        // The title's coloured letters on the dark band.
        const engine::Rect title = engine::Canvas::CanvasToWindow(
            shown->title->gameObject().GetComponent<engine::RectTransform>()->CanvasRect());
        // Strong red with little blue picks out warm letter colours and leaves out white text,
        // whose blue is high as well.
        EXPECT_GT(image.Share(title, [](const glm::vec3& p) { return p.r > 0.7f && p.b < 0.5f; }), 0.02f)
            << c.name;
    }
}

TEST_F(CombatScreens, PauseStopsTheClockAndLeavingAsksFirst) {
    ASSERT_TRUE(LoopBot::ClickWidget(Scene(), "BtnPause"));
    Frames(2);
    EXPECT_TRUE(LoopBot::IsVisible(Scene(), "PausePanel"));
    // Read after the panel has appeared, so the frames in which the pause takes effect are not
    // counted. The later comparison is exact because a stopped clock is not changed at all.
    const float pausedAt = GameManager::CurrentTime;
    Frames(60);
    EXPECT_EQ(GameManager::CurrentTime, pausedAt) << "the clock stands still while paused";
    ASSERT_TRUE(LoopBot::ClickWidget(Scene(), "BtnResume"));
    Frames(30);
    EXPECT_LT(GameManager::CurrentTime, pausedAt);

    // Each way out asks; a no changes nothing, a yes does what the button did.
    for (const char* button : {"BtnExit", "BtnBack"}) {
        ASSERT_TRUE(LoopBot::ClickWidget(Scene(), button));
        Frames(2);
        EXPECT_TRUE(LoopBot::IsVisible(Scene(), "ConfirmPanel")) << button;
        ASSERT_TRUE(LoopBot::ClickWidget(Scene(), "BtnConfirmNo"));
        // The same wait that brings the rest zone up after a yes at the end of this test. If a no
        // had started a scene change, it would have arrived by now.
        Frames(70);
        EXPECT_FALSE(LoopBot::IsVisible(Scene(), "ConfirmPanel")) << button;
        EXPECT_FALSE(engine::Application::QuitRequested()) << button;
        EXPECT_EQ(engine::SceneManager::CurrentName(), GameZoneSceneName) << button;
    }
    ASSERT_TRUE(LoopBot::ClickWidget(Scene(), "BtnExit"));
    Frames(2);
    // Taken for the kept pictures; nothing is checked on it.
    Shot("confirm-exit");
    ASSERT_TRUE(LoopBot::ClickWidget(Scene(), "BtnConfirmYes"));
    Frames(2);
    EXPECT_TRUE(engine::Application::QuitRequested());
    // The request is global and would otherwise stay set for the rest of this test and for tests
    // run after it in the same process.
    engine::Application::ClearQuitRequest();
    ASSERT_TRUE(LoopBot::ClickWidget(Scene(), "BtnBack"));
    Frames(2);
    ASSERT_TRUE(LoopBot::ClickWidget(Scene(), "BtnConfirmYes"));
    Frames(70);
    EXPECT_EQ(engine::SceneManager::CurrentName(), RestZoneSceneName);
}

TEST_F(CombatScreens, AScaledSceneFillsTheWindowUnderAFullSizeInterface) {
    loop->GetRenderer().SetSceneScale(0.5f);
    Frames(2);
    const FrameImage image = Shot("scaled-scene");
    // The picture is already taken, so putting the scale back here does not affect the checks
    // below.
    loop->GetRenderer().SetSceneScale(0.0f);
    const glm::vec2 size = image.size;
    // The arena reaches every quarter of the window, not just the corner the smaller picture was drawn in.
    for (const glm::vec2& corner :
         {glm::vec2{0.1f, 0.3f}, glm::vec2{0.6f, 0.3f}, glm::vec2{0.3f, 0.55f}, glm::vec2{0.6f, 0.55f}}) {
        const engine::Rect area{corner.x * size.x, corner.y * size.y, 0.25f * size.x, 0.15f * size.y};
        EXPECT_GT(image.Mean(area).r + image.Mean(area).g + image.Mean(area).b, 0.15f)
            << "lit floor or walls at " << corner.x << "," << corner.y;
    }
    // The clock's digits keep their hard edges: some pixels are near white right beside dark ones.
    const engine::Rect clock = engine::Canvas::CanvasToWindow(
        LoopBot::FindObject(Scene(), "ClockText")->GetComponent<engine::RectTransform>()->CanvasRect());
    // A sum above 2.7 means an average over 0.9 per channel. Thin digits enlarged from a half-size
    // picture would blend with the dark around them and lose such pixels.
    EXPECT_GT(image.Share(clock, [](const glm::vec3& c) { return c.r + c.g + c.b > 2.7f; }), 0.02f);
}

TEST_F(CombatScreens, EveryKindStandsOutOnTheDarkestFloor) {
    // The crypt with the dark purple floor, where purple monsters used to vanish.
    GameManager::SelectedZone = static_cast<Assets::Scriptts::Models::ZoneTypes>(5);
    engine::SceneManager::LoadScene(GameZoneSceneName);
    Frames(5);
    const glm::vec3 hero = Hero().transform().Position();
    std::vector<engine::GameObject*> line;
    for (int kind = 0; kind < 7; ++kind) {
        // Places seven kinds in a row centred on the hero, 1.9 units apart: kind 0 at x -5.7, kind
        // 3 at 0 and kind 6 at 5.7.
        const float x = (static_cast<float>(kind) - 3.0f) * 1.9f;
        line.push_back(&AddMonster(static_cast<MonsterTypes>(kind), hero + glm::vec3{x, 0.0f, 4.5f}));
    }
    Frames(2);
    for (engine::GameObject* monster : line) {
        // Held still and kept from striking, so that they stay in line, side by side, until the
        // picture is taken.
        monster->GetComponent<MonsterManager>()->speedMovement = 0.0f;
        monster->GetComponent<MonsterManager>()->reach->gameObject().SetActive(false);
    }
    Frames(10);
    const FrameImage image = Shot("every-kind");
    // Floor between the hero and the row, which stands at 4.5, so it is sampled close to the
    // monsters it is compared with.
    const glm::vec2 floorAt = OnScreen(hero + glm::vec3{0.0f, -0.9f, 2.5f});
    const glm::vec3 floor = image.Mean({floorAt.x - 20.0f, floorAt.y - 4.0f, 40.0f, 8.0f});
    for (engine::GameObject* monster : line) {
        engine::GameObject* torso = monster->Find("Body/Hips/Torso");
        ASSERT_NE(torso, nullptr);
        const glm::vec2 at = OnScreen(torso->transform().Position() + glm::vec3{0.0f, 0.25f, 0.0f});
        const glm::vec3 seen = image.Mean({at.x - 2.0f, at.y - 2.0f, 5.0f, 5.0f});
        // The distance counts brightness as well as hue, unlike the tint test: a body 0.15
        // brighter than the floor in each channel is 0.26 away and passes even in the same purple.
        EXPECT_GT(glm::length(seen - floor), 0.2f) << monster->name << " against the floor";
    }
}
