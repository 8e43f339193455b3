/*
 * Checks what surrounds the fighting in a run: the clock, the spawn points, the reward and the
 * ways out. Tests write GameManager's remaining time and monster count directly to reach a moment,
 * then run just enough frames to cross it. Results are read from labels, loot, the hero, the clips
 * played and the number of saves. Leaving takes about a second of transition, so the scene's name
 * is checked shortly before and after it.
 */
#include "RunFixture.h"

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "run/CommonUI.h"
#include "run/spawnerManager.h"

#include <algorithm>
#include <string>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::ItemTypes;
using Assets::Scriptts::Models::MonsterTypes;
using Assets::Scriptts::Models::ZoneTypes;

namespace {

class RunSetupTest : public RunFixture {
protected:
    CommonUI& Ui() { return *Current().FindWithTag("UI")->GetComponent<CommonUI>(); }
    int Coins() const {
        return GameManager::LootedInventory
            .FindFirst([](const auto& row) { return row.Id == ItemTypes::SpecialCoins; })
            ->Quantity;
    }
    int LosePlays() const {
        const auto played = audio->PlayedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), std::string("Lose")));
    }
    // A template that builds a plain object with that name.
    static engine::Template Named(const std::string& name) {
        // The name is captured by copy, because the template runs later, when the caller's string
        // may be gone.
        return engine::Template([name](engine::Scene& scene, engine::GameObject& parent) {
            return &scene.CreateObject(name, &parent);
        });
    }
    spawnerManager& Spawner(std::vector<engine::Template> templates) {
        auto& point = Current().CreateObject("TestSpawn");
        auto& spawner = point.AddComponent<spawnerManager>();
        // The templates are in place before any frame runs, so the spawn point's first timed
        // attempt finds them.
        spawner.MonstersToSpawn = std::move(templates);
        return spawner;
    }
    static int ChildrenNamed(const engine::GameObject& parent, const std::string& name) {
        return static_cast<int>(
            std::count_if(parent.Children().begin(), parent.Children().end(),
                          [&](const engine::GameObject* child) { return child->name == name; }));
    }
};

TEST_F(RunSetupTest, ClockStartsFullAndShowsTheGeneralNumberFormat) {
    EnterCrypt();
    Ui().InitClock();
    EXPECT_EQ(Object("ClockText").GetComponent<engine::Label>()->text, "150");
    EXPECT_FLOAT_EQ(Ui().clock->value, Ui().clock->maxValue);

    // A step of 1/64 is exact in binary, so 64 of them add up to exactly one second and the label
    // reads 149 with no stray fraction. The next half second shows that fractions do appear when
    // they are real.
    Advance(1.0f, 1.0f / 64.0f);
    EXPECT_EQ(Object("ClockText").GetComponent<engine::Label>()->text, "149");
    Advance(0.5f, 1.0f / 64.0f);
    EXPECT_EQ(Object("ClockText").GetComponent<engine::Label>()->text, "148.5");
}

TEST_F(RunSetupTest, TheCryptsLevelActivatesItsOwnSpawnGroupOnly) {
    EnterCrypt(ZoneTypes::Cript3, 3);
    for (int crypt = 0; crypt < 7; ++crypt) {
        EXPECT_EQ(Object("Crypt" + std::to_string(crypt)).ActiveSelf(), crypt == 3) << crypt;
    }
    // Each level's group is looked at, not just the chosen one, so a second active group would
    // fail too.
    for (int level = 0; level < 10; ++level) {
        EXPECT_EQ(Object("Crypt3Spawns" + std::to_string(level)).ActiveSelf(), level == 3) << level;
    }
    EXPECT_EQ(GameManager::CurrentZone->Id, ZoneTypes::Cript3);
}

TEST_F(RunSetupTest, SpawnIndexNeverReachesTheLastOfSeveralTemplates) {
    EnterCrypt();
    QuietCrypt();
    spawnerManager& two = Spawner({Named("A"), Named("B")});
    spawnerManager& one = Spawner({Named("Only")});
    spawnerManager& blank = Spawner({engine::Template{}});
    // If both templates could be picked evenly, 40 tries without a single B would happen about
    // once in 10^12. A lone template is still used, and an empty one makes nothing.
    for (int attempt = 0; attempt < 40; ++attempt) {
        two.SpawnMonster();
        one.SpawnMonster();
        blank.SpawnMonster();
    }
    EXPECT_EQ(ChildrenNamed(two.gameObject(), "A"), 40);
    EXPECT_EQ(ChildrenNamed(two.gameObject(), "B"), 0);
    EXPECT_EQ(ChildrenNamed(one.gameObject(), "Only"), 40);
    EXPECT_EQ(blank.gameObject().ChildCount(), 0u);
}

TEST_F(RunSetupTest, SpawnAttemptsComeHalfASecondInThenEverySpawnDelay) {
    EnterCrypt();
    QuietCrypt();
    spawnerManager& spawner = Spawner({Named("M")});
    spawner.spawnDelay = 2.0f;
    struct Check {
        float after; // seconds since the spawn point was made
        std::size_t made;
    };
    // With a delay of 2 s the attempts fall at 0.5, 2.5 and 4.5 s. The checks stand 0.05 s to
    // either side, which is five frames at this step.
    const Check checks[] = {{0.45f, 0}, {0.55f, 1}, {2.45f, 1}, {2.55f, 2}, {4.55f, 3}};
    float elapsed = 0.0f;
    for (const Check& check : checks) {
        // Advance takes a length of time, so the time already run is taken off.
        Advance(check.after - elapsed, 1.0f / 100.0f);
        elapsed = check.after;
        EXPECT_EQ(spawner.gameObject().ChildCount(), check.made) << check.after << " s";
    }
}

TEST_F(RunSetupTest, SpawnStopsAtThirtySecondsLeftOrFifteenMonstersAlive) {
    struct Case {
        float secondsLeft;
        int alive;
        bool spawns;
    };
    // Both limits stop spawning when met exactly: 30 s left blocks where 30.01 does not, and 15
    // alive blocks even with 100 s left.
    const Case cases[] = {{30.0f, 0, false}, {30.01f, 14, true}, {100.0f, 15, false}, {100.0f, 14, true}};
    EnterCrypt();
    QuietCrypt();
    for (const Case& c : cases) {
        spawnerManager& spawner = Spawner({Named("M")});
        // No frame runs between these settings and the attempt, so neither the clock nor the
        // monster count can drift off its limit.
        GameManager::CurrentTime = c.secondsLeft;
        GameManager::MonstersInScene = c.alive;
        spawner.SpawnMonster();
        EXPECT_EQ(spawner.gameObject().ChildCount(), c.spawns ? 1u : 0u)
            << c.secondsLeft << " s, " << c.alive;
    }
}

TEST_F(RunSetupTest, RewardComesOnceAtThirtySecondsWithNoMonsterAliveAndDoesNotEndTheRun) {
    EnterCrypt();
    QuietCrypt();
    const int talentPoints = Hero().TalentsPointsAvailables();
    // From 31 s, 0.9 s of play leaves 30.1 and no reward yet; the next 0.2 s leaves 29.9.
    GameManager::CurrentTime = 31.0f;
    Advance(0.9f);
    EXPECT_FALSE(Ui().RewardGranted());
    EXPECT_EQ(Coins(), 0);

    Advance(0.2f);
    EXPECT_TRUE(Ui().RewardGranted());
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(Hero().TalentsPointsAvailables(), talentPoints + 5);
    EXPECT_EQ(GameManager::CurrentZone->CurrentZoneLevel(), 1);
    EXPECT_TRUE(GameManager::IsFirstTime);

    // The conditions for the reward still hold throughout these five seconds, so unchanged numbers
    // show that it is given once.
    Advance(5.0f);
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(Hero().TalentsPointsAvailables(), talentPoints + 5);
    EXPECT_EQ(CurrentName(), "GameZone");
    EXPECT_EQ(Saves(), 0);
}

TEST_F(RunSetupTest, NoRewardWhileAMonsterLives) {
    EnterCrypt();
    QuietCrypt();
    SpawnMonster(MonsterTypes::UndeadNormal, {10.0f, 0.9f, 10.0f});
    // The clock is already below 30 s here, so the living monster is what holds the reward back.
    GameManager::CurrentTime = 29.0f;
    Advance(1.0f);
    EXPECT_FALSE(Ui().RewardGranted());
}

TEST_F(RunSetupTest, ClockRunningOutWithMonstersAlivePlaysLoseOnceThenSavesAndLeaves) {
    EnterCrypt();
    QuietCrypt();
    SpawnMonster(MonsterTypes::UndeadShield, {10.0f, 0.9f, 10.0f});
    // The clock runs out 0.5 s in. The checks then fall about 0.1, 0.9 and 1.2 s after that
    // moment, and the scene changes between the last two.
    GameManager::CurrentTime = 0.5f;
    Advance(0.6f);
    // Exactly zero: the clock stops there although 0.1 s more has passed.
    EXPECT_EQ(GameManager::CurrentTime, 0.0f);
    EXPECT_EQ(LosePlays(), 1);
    EXPECT_FALSE(Ui().RewardGranted());
    EXPECT_EQ(Object("TransitionOverlay").ActiveSelf(), true);
    Advance(0.8f);
    EXPECT_EQ(CurrentName(), "GameZone");
    EXPECT_EQ(LosePlays(), 1);
    // The save belongs to leaving, not to the clock running out, so none has been written while
    // the transition runs.
    EXPECT_EQ(Saves(), 0);

    Advance(0.3f);
    EXPECT_EQ(CurrentName(), "RestZone");
    EXPECT_EQ(Saves(), 1);
}

TEST_F(RunSetupTest, ClockRunningOutWithNoMonsterGrantsTheRewardAndPlaysLoseOnThatFrame) {
    EnterCrypt();
    QuietCrypt();
    // One frame is longer than the time left, so the reward's condition and the end of the clock
    // are met in the same frame.
    GameManager::CurrentTime = 0.001f;
    Advance(1.0f / 60.0f);
    EXPECT_TRUE(Ui().RewardGranted());
    EXPECT_EQ(LosePlays(), 1);
}

// The back and exit buttons ask first; the confirmation's yes does what they do.
TEST_F(RunSetupTest, BackButtonLeavesAfterTheTransitionWithoutSoundOrReward) {
    EnterCrypt();
    audio->Clear();
    ASSERT_TRUE(Object("BtnBack").GetComponent<engine::Button>()->Click());
    Advance(0.5f);
    EXPECT_EQ(CurrentName(), "GameZone") << "only asked so far";
    ASSERT_TRUE(Object("BtnConfirmYes").GetComponent<engine::Button>()->Click());
    // The transition counts from the yes, not from the first press half a second earlier: 0.9 s is
    // too early and 1.1 s is enough.
    Advance(0.9f);
    EXPECT_EQ(CurrentName(), "GameZone");
    Advance(0.2f);
    EXPECT_EQ(CurrentName(), "RestZone");
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(LosePlays(), 0);
    // Going back earns no level, so the crypt stays at the 0 it was entered with.
    EXPECT_EQ(Hero().ZonesStatus.At(ZoneTypes::CriptSkeletons), 0);
}

TEST_F(RunSetupTest, ExitButtonSavesAndAsksToQuit) {
    EnterCrypt();
    ASSERT_TRUE(Object("BtnExit").GetComponent<engine::Button>()->Click());
    EXPECT_EQ(Saves(), 0) << "only asked so far";
    ASSERT_TRUE(Object("BtnConfirmYes").GetComponent<engine::Button>()->Click());
    // No frame has run since the click, so the save and the quit request both happen within it.
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(RunSetupTest, EveryRunStartsWithAnEmptyLootAndTheCryptsScene) {
    // The loot is dirtied first, so the zeros below show that entering the crypt clears it.
    GameManager::LootedInventory[0].Quantity = 99;
    EnterCrypt(ZoneTypes::CriptBeasts, 2);
    for (const auto& row : GameManager::LootedInventory) {
        EXPECT_EQ(row.Quantity, 0);
    }
    EXPECT_EQ(GameManager::MonstersInScene, 0);
    EXPECT_EQ(GameManager::MonstersCounter, 0);
    // Entering must leave the save path in this test's folder, or runs would write elsewhere.
    EXPECT_EQ(GameManager::DataPath, (folder / "player.pj").string());
    EXPECT_EQ(GameManager::CameraPosition.id, Current().FindWithTag("MainCamera")->Id());
    // The whole list is compared, so any extra sound on entry fails as well.
    EXPECT_EQ(audio->PlayedClips(), (std::vector<std::string>{"BatleTheme"}));
}

} // namespace
