/*
 * Checks the hero's spell from the button tap to the damage on monsters, in a quiet crypt where
 * the test places the targets. Some tests tap the button and let frames pass, which covers mana,
 * the attack state and the bolt's flight; others call the weapon directly, which leaves only the
 * damage rolls and the kill rewards. In the tests that give talents, these must be set before the
 * hit. A plain hit takes 5 health and a cast costs 7 mana, and the expected numbers follow from
 * that.
 */
#include "RunFixture.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CapsuleCollider.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "platform/Random.h"
#include "platform/ScriptedRandomSource.h"
#include "run/MonsterManager.h"
#include "run/WeaponController.h"
#include "run/playerAttack.h"

#include <memory>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::MonsterTypes;
using Assets::Scriptts::Models::TalentsTypes;

namespace {

class SpellTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        EnterCrypt();
        QuietCrypt();
        // The pointer belongs to the scene just entered, so it has to be fetched again whenever
        // SetUp builds a new one.
        hero = Current().FindWithTag("Player");
        hero->transform().SetPosition({0.0f, 0.9f, 0.0f});
        // The glm constructor takes w first, so this is the identity rotation.
        hero->transform().SetRotation(glm::quat{1.0f, 0.0f, 0.0f, 0.0f}); // facing +z
    }
    void Cast() { Object("BtnCast").GetComponent<engine::Button>()->Click(); }
    playerAttack& Attack() { return *hero->GetComponent<playerAttack>(); }
    WeaponController& Weapon() { return *hero->Find("SpellPivot/Spell")->GetComponent<WeaponController>(); }
    // A tough monster standing still where it is put.
    MonsterManager& Dummy(const glm::vec3& at) {
        MonsterManager& monster = SpawnMonster(MonsterTypes::UndeadShield, at);
        // Far more than any test's plain hits take away, so a target survives and its loss can be
        // read off: one hit leaves 995.
        monster.enemy->CurrentHealth = 1000;
        monster.speedMovement = 0.0f;
        return monster;
    }
    engine::GameObject* hero = nullptr;
};

TEST_F(SpellTest, TooLittleManaWarnsEvenWithFreeShotsAndCastsNothing) {
    // One short of the 7 a cast costs. The free shots stay at 3, so mana is checked before a free
    // shot is used up.
    Hero().CurrentMana = 6;
    Hero().SpellFreeShotsAvailable = 3;
    Cast();
    Advance(1.0f / 60.0f);
    EXPECT_EQ(Hero().SpellFreeShotsAvailable, 3);
    EXPECT_EQ(hero->GetComponent<engine::Animator>()->CurrentState(), "Idle");
    EXPECT_TRUE(Object("LowManaNotice").ActiveInHierarchy());
    EXPECT_EQ(Object("LowManaNotice").GetComponent<engine::Label>()->text, "SIN MANA");
    // Long enough for the notice to hide itself again.
    Advance(1.6f);
    EXPECT_FALSE(Object("LowManaNotice").ActiveInHierarchy());
}

TEST_F(SpellTest, ACastPaysAtTheTapAndTapsDuringTheAttackAreIgnored) {
    Cast();
    // 280 - 7 = 273, already paid before a frame has passed.
    EXPECT_EQ(Hero().CurrentMana, 273);
    // The attack state shows only after a frame, which is why the next test can pay twice.
    Advance(1.0f / 60.0f);
    EXPECT_TRUE(Attack().IsAttacking);
    Cast();
    EXPECT_EQ(Hero().CurrentMana, 273);
    // By now the attack has ended, so the third tap is taken: 273 - 7 = 266.
    Advance(0.6f);
    EXPECT_FALSE(Attack().IsAttacking);
    Cast();
    EXPECT_EQ(Hero().CurrentMana, 266);
}

TEST_F(SpellTest, TwoTapsBeforeTheAttackStartsBothPay) {
    Cast();
    // No frame runs between the taps, so the attack has not begun and nothing holds the second one
    // back: 280 - 14 = 266.
    Cast();
    EXPECT_EQ(Hero().CurrentMana, 266);
}

TEST_F(SpellTest, ADeadHeroCannotCast) {
    Hero().IsAlive = false;
    Cast();
    EXPECT_EQ(Hero().CurrentMana, 280);
}

TEST_F(SpellTest, TheBoltHitsEveryMonsterAlongItsFlightAndNothingBehind) {
    MonsterManager& near = Dummy({0.0f, 0.9f, 2.0f});
    // Slightly off the line of flight and behind the first target: the bolt must go on after its
    // first hit and still touch this one.
    MonsterManager& far = Dummy({0.3f, 0.9f, 5.0f});
    MonsterManager& behind = Dummy({0.0f, 0.9f, -3.0f});
    Cast();
    Advance(0.7f);
    // 1000 - 5: the bolt passes through the monster over several frames but hurts it once.
    EXPECT_EQ(near.enemy->CurrentHealth, 995);
    EXPECT_EQ(far.enemy->CurrentHealth, 995);
    EXPECT_EQ(behind.enemy->CurrentHealth, 1000);
}

TEST_F(SpellTest, AnInstaKillRemovesAllHealthAndGivesTheKillRewards) {
    SetTalent(TalentsTypes::MasterOfDeath, 7); // 105 %: every roll
    SetTalent(TalentsTypes::SoulDrain, 7);
    MonsterManager& monster = Dummy({0.0f, 0.9f, 8.0f});
    // Well above a plain hit of 5, so reaching 0 takes the insta-kill.
    monster.enemy->CurrentHealth = 40;
    Hero().CurrentMana = 100;
    Weapon().DoDamage(monster);
    EXPECT_EQ(monster.enemy->CurrentHealth, 0);
    // SoulDrain at level 7 gives 14 mana for a kill: 100 + 14.
    EXPECT_EQ(Hero().CurrentMana, 114);
}

TEST_F(SpellTest, ADoubleShotHitsAgainWithFreshRollsAndRewardsAKillOnce) {
    SetTalent(TalentsTypes::MasterShooter, 33); // 99 %: always a second hit
    SetTalent(TalentsTypes::SoulDrain, 7);
    MonsterManager& monster = Dummy({0.0f, 0.9f, 8.0f});
    monster.enemy->CurrentHealth = 100;
    Weapon().DoDamage(monster);
    // Two plain hits: 100 - 5 - 5.
    EXPECT_EQ(monster.enemy->CurrentHealth, 90);

    // The first hit leaves 3 and the second kills, ending at -2, hence the loose check on health.
    // One reward gives 114; two would give 128.
    monster.enemy->CurrentHealth = 8;
    Hero().CurrentMana = 100;
    Weapon().DoDamage(monster);
    EXPECT_LE(monster.enemy->CurrentHealth, 0);
    EXPECT_EQ(Hero().CurrentMana, 114);
}

TEST_F(SpellTest, EachHitDrawsItsCriticalThenItsInstaKillAndTheSecondHitDrawsAfresh) {
    struct Case {
        const char* what;
        std::vector<int> draws; // critical, insta-kill, double shot, then the second hit's two
        int healthLeft;
        bool rewarded;
    };
    // AccurateShots 2: 36 in 99; MasterOfDeath 1: 15 in 99; MasterShooter 5: 15 in 99.
    const Case cases[] = {
        {"one plain hit, no second", {99, 99, 16}, 95, false},
        {"a critical first hit", {36, 99, 16}, 90, false},
        {"a second hit that is critical", {99, 99, 15, 1, 99}, 85, false},
        {"a second hit that insta-kills", {99, 99, 15, 99, 15}, 0, true},
        {"an insta-kill first, rewarded once", {99, 1}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already called SetUp once and will call TearDown at the end, so
        // this order keeps the two paired. Each case then starts with a new scene, hero and
        // talents.
        TearDown();
        SetUp();
        SetTalent(TalentsTypes::AccurateShots, 2);
        SetTalent(TalentsTypes::MasterOfDeath, 1);
        SetTalent(TalentsTypes::MasterShooter, 5);
        SetTalent(TalentsTypes::SoulDrain, 7); // every kill gives mana back
        MonsterManager& monster = Dummy({0.0f, 0.9f, 8.0f});
        monster.enemy->CurrentHealth = 100;
        Hero().CurrentMana = 100;
        auto script = std::make_shared<platform::ScriptedRandomSource>();
        for (int draw : c.draws) {
            script->QueueInt(draw);
        }
        // Installed after the monster is spawned, so that the setup cannot use up queued draws.
        auto previous = platform::Random::SetSource(script);
        Weapon().DoDamage(monster);
        // Read, and the old source put back, before the checks. Zero left over means that every
        // expected roll was made, which the health alone would not show.
        const std::size_t left = script->PendingInts();
        platform::Random::SetSource(previous);
        EXPECT_EQ(left, 0u);
        // A killing hit may take health below zero; the table gives 0 for that.
        EXPECT_EQ(std::max(monster.enemy->CurrentHealth, 0), c.healthLeft);
        EXPECT_EQ(Hero().CurrentMana, c.rewarded ? 114 : 100);
    }
}

TEST_F(SpellTest, NoSecondHitWithoutTheTalent) {
    MonsterManager& monster = Dummy({0.0f, 0.9f, 8.0f});
    monster.enemy->CurrentHealth = 100;
    // Twenty plain hits of 5 take exactly 100, so a single extra or critical hit would end below
    // zero and fail the check.
    for (int i = 0; i < 20; ++i) {
        Weapon().DoDamage(monster);
    }
    EXPECT_EQ(monster.enemy->CurrentHealth, 0);
}

TEST_F(SpellTest, ContactsWithInactiveOrUntaggedObjectsDoNothing) {
    MonsterManager& monster = Dummy({0.0f, 0.9f, 8.0f});
    auto* body = monster.gameObject().GetComponent<engine::CapsuleCollider>();
    // First inactive with the right tag, then active with the wrong one: each condition alone must
    // stop the damage. The last contact meets both and takes 5, which shows that the earlier ones
    // were really refused.
    monster.gameObject().SetActive(false);
    Weapon().OnTriggerEnter(*body);
    monster.gameObject().SetActive(true);
    monster.gameObject().tag = "Untagged";
    Weapon().OnTriggerEnter(*body);
    EXPECT_EQ(monster.enemy->CurrentHealth, 1000);
    monster.gameObject().tag = "Monster";
    Weapon().OnTriggerEnter(*body);
    EXPECT_EQ(monster.enemy->CurrentHealth, 995);
}

TEST_F(SpellTest, PotionButtonsReachTheHero) {
    Hero().CurrentHealth = 40;
    Hero().CurrentMana = 40;
    Object("BtnHealthPotion").GetComponent<engine::Button>()->Click();
    Object("BtnManaPotion").GetComponent<engine::Button>()->Click();
    // The health potion gives 30 and the mana potion 50, both from 40.
    EXPECT_EQ(Hero().CurrentHealth, 70);
    EXPECT_EQ(Hero().CurrentMana, 90);
}

} // namespace
