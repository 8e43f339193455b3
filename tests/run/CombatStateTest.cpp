/*
 * Checks how blows, kills, potions, experience and revivals change the hero. A test enters a quiet
 * crypt, sets talents and hero fields by hand, calls the PlayerController directly, and reads the
 * result from the model, the labels and the played clips; Advance moves time on for effects that
 * wait. Hero, scene and audio are shared through the fixture, so tests that loop over cases
 * rebuild it for each one. Talents and stock that count at the start of a run must be set before
 * the crypt is entered.
 */
#include "RunFixture.h"

#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "platform/Random.h"
#include "platform/ScriptedRandomSource.h"
#include "run/CommonUI.h"
#include "run/MonsterManager.h"
#include "run/PlayerController.h"

#include <algorithm>
#include <memory>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::ItemTypes;
using Assets::Scriptts::Models::MonsterTypes;
using Assets::Scriptts::Models::TalentsTypes;

namespace {

class CombatStateTest : public RunFixture {
protected:
    // A quiet crypt with one far-away monster whose blows the tests deal by hand.
    MonsterManager& Prepare() {
        EnterCrypt();
        QuietCrypt();
        return SpawnMonster(MonsterTypes::SkeletonKnightShield, {10.0f, 0.9f, 10.0f});
    }
    std::string Label(const std::string& name) { return Object(name).GetComponent<engine::Label>()->text; }
    // The stock in the inventory, which is a separate count from the potions the hero carries in
    // the run. The row must exist, because the search result is dereferenced.
    int Inventory(ItemTypes id) {
        return Hero().Inventory.FindFirst([id](const auto& row) { return row.Id == id; })->Quantity;
    }
    int Plays(const std::string& clip) {
        const auto played = audio->PlayedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
};

TEST_F(CombatStateTest, RunStartFillsANewPlayerAndRegeneratesManaEveryTenSeconds) {
    EnterCrypt();
    QuietCrypt();
    EXPECT_EQ(Label("HealthBarText"), "90/90");
    EXPECT_EQ(Label("ManaBarText"), "280/280");
    EXPECT_EQ(Label("HealthPotionCount"), "1");
    EXPECT_EQ(Label("ManaPotionCount"), "3");
    EXPECT_FLOAT_EQ(Object("HealthBar").GetComponent<engine::Slider>()->maxValue, 90.0f);
    EXPECT_TRUE(Hero().IsAlive);

    Hero().CurrentMana = 100;
    // 9.8 seconds stay short of the first tick and 0.3 more cross it, which leaves room for the
    // frame steps. A tick gives 5 mana, and the later one stops at the maximum: 278 becomes 280,
    // not 283.
    Advance(9.8f);
    EXPECT_EQ(Hero().CurrentMana, 100);
    Advance(0.3f);
    EXPECT_EQ(Hero().CurrentMana, 105);
    Hero().CurrentMana = 278;
    Advance(10.0f);
    EXPECT_EQ(Hero().CurrentMana, 280);
}

TEST_F(CombatStateTest, BlowsLoseArmourOrAreBlockedButAlwaysCostAtLeastFive) {
    struct Case {
        const char* what;
        int level;
        int defensivePosition;
        int bestDefense;
        bool blessed;
        int blow;
        int expectedLoss;
        int expectedReflected;
    };
    // DefensivePosition 10 gives a chance of 100 in 99, so these blocks need no scripted draw.
    // TheBestDefense sends back half of the blow per level and a blessing triples that: 15 at
    // level 1 gives 7.5, then 22.5, cut to 22. Armour can bring a blow of 8 down to 5 but no
    // further.
    const Case cases[] = {
        {"plain", 1, 0, 0, false, 20, 20, 0},
        {"armour takes part", 4, 0, 0, false, 20, 14, 0},
        {"armour takes all", 6, 0, 0, false, 8, 5, 0},
        {"blocked, nothing sent back", 1, 10, 0, false, 20, 5, 0},
        {"blocked, all sent back", 1, 10, 2, false, 20, 5, 20},
        {"blocked while blessed, truncated", 1, 10, 1, true, 15, 5, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already called SetUp once and calls TearDown after the body, so
        // this order keeps the calls paired. References to the monster or hero from the round
        // before are no longer valid after it.
        TearDown(); // each case in a fresh process
        SetUp();
        MonsterManager& monster = Prepare();
        Hero().Level = c.level;
        SetTalent(TalentsTypes::DefensivePosition, c.defensivePosition);
        SetTalent(TalentsTypes::TheBestDefense, c.bestDefense);
        Hero().IsBlessed = c.blessed;
        Hero().CurrentHealth = 80;
        monster.enemy->Damage = c.blow;
        // Enough to survive the largest reflected blow, so no kill reward mixes into the hero's
        // loss.
        monster.enemy->CurrentHealth = 100;
        Controller().GetDamage(monster);
        EXPECT_EQ(80 - Hero().CurrentHealth, c.expectedLoss);
        EXPECT_EQ(100 - monster.enemy->CurrentHealth, c.expectedReflected);
    }
}

TEST_F(CombatStateTest, ABlowOnADeadHeroOnlyRefreshesTheDisplay) {
    MonsterManager& monster = Prepare();
    Hero().IsAlive = false;
    Hero().CurrentHealth = 40;
    Controller().GetDamage(monster);
    EXPECT_EQ(Hero().CurrentHealth, 40);
    // The health was set directly on the model, so the label can show 40 only if the call
    // refreshed it.
    EXPECT_EQ(Label("HealthBarText"), "40/90");
}

TEST_F(CombatStateTest, ReflectedKillGivesKillRewardsBeforeTheFiveHealth) {
    SetTalent(TalentsTypes::BloodIsLife, 5); // 10 % of 90 back on a kill
    MonsterManager& monster = Prepare();
    SetTalent(TalentsTypes::DefensivePosition, 10);
    SetTalent(TalentsTypes::TheBestDefense, 2);
    Hero().CurrentHealth = 50;
    monster.enemy->Damage = 20;
    monster.enemy->CurrentHealth = 10;
    const int alive = GameManager::MonstersInScene;
    // The block is certain, and the 20 sent back exceed the monster's 10 health, so the kill is
    // handled inside this call. The hero gains 9 and pays the minimum of 5, which makes 54.
    Controller().GetDamage(monster);
    EXPECT_EQ(GameManager::MonstersInScene, alive - 1);
    EXPECT_EQ(Hero().CurrentHealth, 50 + 9 - 5);
}

TEST_F(CombatStateTest, ARevivalRefillsAndTopsUpThePotionsOnceThenTheNextDeathLeaves) {
    // Has to be set before Prepare, because the charge is expected to be there once the run has
    // started.
    SetTalent(TalentsTypes::MasterOfLife, 1);
    MonsterManager& monster = Prepare();
    ASSERT_EQ(Hero().MasterOfLifeAvailableCharges, 1);
    Hero().CurrentHealth = 5;
    Hero().CurrentMana = 3;
    monster.enemy->Damage = 20;
    Controller().GetDamage(monster);
    EXPECT_TRUE(Hero().IsAlive);
    // The blow is taken in full before the refill is added: 5 - 20 is -15, and 90 more gives 75.
    // The part of the blow beyond zero is not forgiven.
    EXPECT_EQ(Hero().CurrentHealth, 90 - 15);
    EXPECT_EQ(Hero().CurrentMana, 280);
    EXPECT_EQ(Hero().MasterOfLifeAvailableCharges, 0);
    EXPECT_EQ(Inventory(ItemTypes::HealthPotion), 2); // raised to half of 5
    EXPECT_EQ(Inventory(ItemTypes::ManaPotion), 3);   // already above
    EXPECT_EQ(Hero().CarriedHealthPotions, 1);

    // The only charge is spent, so the same blow now kills for good. The save is made within the
    // call, while the scene changes only when the next frame runs.
    Hero().CurrentHealth = 5;
    Controller().GetDamage(monster);
    EXPECT_FALSE(Hero().IsAlive);
    EXPECT_EQ(Saves(), 1);
    Advance(1.0f / 60.0f);
    EXPECT_EQ(CurrentName(), "RestZone");
}

TEST_F(CombatStateTest, PotionsNeedARoomToFillAndACarriedPotion) {
    Prepare();
    Controller().UseHealthPotion(); // full health
    EXPECT_EQ(Inventory(ItemTypes::HealthPotion), 1);

    Hero().CurrentHealth = 70;
    Hero().CarriedHealthPotions = 0;
    Controller().UseHealthPotion(); // one in the inventory, none carried
    EXPECT_EQ(Hero().CurrentHealth, 70);

    Hero().CarriedHealthPotions = 1;
    Controller().UseHealthPotion();
    EXPECT_EQ(Hero().CurrentHealth, 90);
    EXPECT_EQ(Inventory(ItemTypes::HealthPotion), 0);
    EXPECT_EQ(Label("HealthPotionCount"), "0");
    // One clip in all: the two refused attempts above made no sound.
    EXPECT_EQ(Plays("PotionDrink"), 1);
    EXPECT_TRUE(Hero().IsBlessed);
}

TEST_F(CombatStateTest, TheFirstBlessingToEndClearsTheFlag) {
    SetTalent(TalentsTypes::Blessed, 3);
    // Set before the run starts, so that the hero carries both potions into it.
    Hero().SetValueItemInventory(ItemTypes::HealthPotion, 2);
    Prepare();
    Hero().CurrentHealth = 10;
    Controller().UseHealthPotion();
    Advance(1.0f);
    Controller().UseHealthPotion();
    EXPECT_TRUE(Hero().IsBlessed);
    // The second potion is drunk at 1 s, so this reaches 2.95 s and the next step 3.05 s. The
    // first blessing ends at 3 s, while the second would have lasted until 4 s.
    Advance(1.95f);
    EXPECT_TRUE(Hero().IsBlessed);
    Advance(0.1f);
    EXPECT_FALSE(Hero().IsBlessed); // 3 s after the first, though the second still waits
}

TEST_F(CombatStateTest, FreeShotsArePaidFirstAndAManaPotionSetsThemToTheMaximum) {
    SetTalent(TalentsTypes::SecondaryEffects, 2);
    Prepare();
    Hero().CurrentMana = 7;
    Hero().SpellFreeShotsAvailable = 2;
    Controller().WasteMana();
    Controller().WasteMana();
    EXPECT_EQ(Hero().CurrentMana, 7);
    EXPECT_EQ(Hero().SpellFreeShotsAvailable, 0);
    // With no free shots left the cast takes the mana, and 7 is less than its cost: the mana stops
    // at 0 and does not go negative, and a further cast leaves it there.
    Controller().WasteMana();
    EXPECT_EQ(Hero().CurrentMana, 0);
    Controller().WasteMana();
    EXPECT_EQ(Hero().CurrentMana, 0);

    Hero().SpellFreeShotsAvailable = 3;
    Controller().UseManaPotion();
    // Two levels of the talent allow four free shots. The potion sets the count to that maximum
    // and does not add to the 3 still left.
    EXPECT_EQ(Hero().SpellFreeShotsAvailable, 4);
    EXPECT_EQ(Hero().CurrentMana, 50);
    EXPECT_EQ(Hero().CarriedManaPotions, 2);
}

TEST_F(CombatStateTest, ExperienceRaisesOneLevelPerCallAndRefreshesTheBar) {
    Prepare();
    const int points = Hero().TalentsPointsAvailables();
    // The first level costs 100 of the 400 and leaves 300. That would pay for the next level,
    // which costs 150, but one call raises one level only, so the bar holds 300 of 150 until the
    // following call, even one that adds nothing.
    Controller().UpdateExp(400);
    EXPECT_EQ(Hero().Level, 2);
    EXPECT_EQ(Hero().CurrentExp, 300);
    auto* bar = Object("ExpBar").GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar->maxValue, 150.0f);
    EXPECT_FLOAT_EQ(bar->value, 300.0f);
    Controller().UpdateExp(0);
    EXPECT_EQ(Hero().Level, 3);
    EXPECT_EQ(Hero().TalentsPointsAvailables(), points + 2);
}

TEST_F(CombatStateTest, KillRewardsGiveManaOnTheDrainRollAndTruncatedHealth) {
    SetTalent(TalentsTypes::SoulDrain, 7);   // 105 %: always
    SetTalent(TalentsTypes::BloodIsLife, 1); // 1.8 of 90
    Prepare();
    Hero().CurrentMana = 100;
    Hero().CurrentHealth = 50;
    Controller().ManageOnKillTalents();
    EXPECT_EQ(Hero().CurrentMana, 114);
    // The 1.8 is cut to 1, not rounded to 2.
    EXPECT_EQ(Hero().CurrentHealth, 51);
}

TEST_F(CombatStateTest, TheBlockRollSucceedsUpToItsChanceAndTheBlessingTriplesIt) {
    struct Case {
        bool blessed;
        int draw;
        bool blocked;
    };
    // DefensivePosition 3: 30 in 99, 90 in 99 while blessed.
    const Case cases[] = {{false, 30, true}, {false, 31, false}, {true, 90, true}, {true, 91, false}};
    // A draw equal to the chance still blocks and the next higher one does not, so each pair of
    // cases sits on both sides of the limit.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "blessed " << c.blessed << ", draw " << c.draw);
        TearDown();
        SetUp();
        MonsterManager& monster = Prepare();
        SetTalent(TalentsTypes::DefensivePosition, 3);
        SetTalent(TalentsTypes::TheBestDefense, 1);
        Hero().IsBlessed = c.blessed;
        Hero().CurrentHealth = 80;
        monster.enemy->Damage = 20;
        monster.enemy->CurrentHealth = 100;
        auto script = std::make_shared<platform::ScriptedRandomSource>();
        script->QueueInt(c.draw);
        // The script is in place only for the one blow. Swapped in earlier, draws made while the
        // crypt is set up could use up the queued value; left in, it would still serve the next
        // case.
        auto previous = platform::Random::SetSource(script);
        Controller().GetDamage(monster);
        platform::Random::SetSource(previous);
        EXPECT_EQ(script->PendingInts(), 0u); // one roll per blow
        EXPECT_EQ(80 - Hero().CurrentHealth, c.blocked ? 5 : 20);
        // Half of 20 is 10, and the blessing triples it to 30.
        const int reflected = c.blessed ? 30 : 10;
        EXPECT_EQ(100 - monster.enemy->CurrentHealth, c.blocked ? reflected : 0);
    }
}

TEST_F(CombatStateTest, AManaPotionNeedsALiveHeroRoomForManaAndACarriedPotion) {
    struct Case {
        const char* what;
        bool alive;
        int mana;
        int carried;
        bool drunk;
    };
    const Case cases[] = {{"full mana", true, 280, 3, false},
                          {"dead", false, 10, 3, false},
                          {"none carried", true, 10, 0, false},
                          {"one below full", true, 279, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        SetTalent(TalentsTypes::SecondaryEffects, 1);
        Prepare();
        // These fields are set after Prepare, since starting the run fills them in.
        Hero().IsAlive = c.alive;
        Hero().CurrentMana = c.mana;
        Hero().CarriedManaPotions = c.carried;
        Hero().SpellFreeShotsAvailable = 1;
        Controller().UseManaPotion();
        // A refused potion must leave mana, both counts, free shots and sound untouched. The
        // potion drunk at 279 fills up to 280 and loses the rest of its 50.
        EXPECT_EQ(Hero().CurrentMana, c.drunk ? 280 : c.mana);
        EXPECT_EQ(Hero().CarriedManaPotions, c.drunk ? c.carried - 1 : c.carried);
        EXPECT_EQ(Inventory(ItemTypes::ManaPotion), c.drunk ? 2 : 3);
        EXPECT_EQ(Hero().SpellFreeShotsAvailable, c.drunk ? 2 : 1);
        EXPECT_EQ(Plays("PotionDrink"), c.drunk ? 1 : 0);
    }
}

TEST_F(CombatStateTest, WithoutTheBlessedTalentTheBlessingEndsOnTheNextFrame) {
    Prepare();
    Hero().CurrentHealth = 10;
    Controller().UseHealthPotion();
    EXPECT_TRUE(Hero().IsBlessed);
    // Without the talent the blessing has no duration, yet it is not ended within the call: the
    // flag is set by the potion and cleared when the next frame runs.
    Advance(1.0f / 60.0f);
    EXPECT_FALSE(Hero().IsBlessed);
}

TEST_F(CombatStateTest, ARevivalRaisesBothPotionRowsToHalfTheCapacityButNotTheCarriedCounts) {
    SetTalent(TalentsTypes::MasterOfLife, 1);
    SetTalent(TalentsTypes::BigSockets, 3); // 8 potions of each kind, half is 4
    MonsterManager& monster = Prepare();
    Hero().CurrentHealth = 1;
    monster.enemy->Damage = 50;
    Controller().GetDamage(monster);
    // The blow leaves -49 before the 90 are added, so the hero stands up with 41.
    EXPECT_EQ(Hero().CurrentHealth, 1 - 50 + 90);
    EXPECT_EQ(Inventory(ItemTypes::HealthPotion), 4);
    EXPECT_EQ(Inventory(ItemTypes::ManaPotion), 4);
    // The inventory rows rose from 1 and 3 to 4 each, but the carried counts stay as they were,
    // and the labels show the carried ones.
    EXPECT_EQ(Hero().CarriedHealthPotions, 1);
    EXPECT_EQ(Hero().CarriedManaPotions, 3);
    EXPECT_EQ(Label("HealthPotionCount"), "1");
    EXPECT_EQ(Label("ManaPotionCount"), "3");
}

} // namespace
