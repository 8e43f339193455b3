/*
 * Pins the player's derived statistics, talent rolls, experience gain and the scaling figures
 * taken from the status snapshot. Most statistics are computed from the level and the talent
 * levels at the moment of the call, so tests set those and read the result straight away. Rolls,
 * including the critical strike inside Damage, consume a queued draw. The scaling functions
 * differ: they read what SetPlayerStatus last stored, so that call has to come first.
 */
#include "ModelFixture.h"

namespace Assets::Scriptts::Models::Testing {
namespace {

using T = TalentsTypes;

class PlayerStatsTest : public ModelTest {};

// These are the formulas at level 1 with the talents still at 0, for instance 80 + 10 = 90 health,
// 265 + 15 = 280 mana and 50 x 2 = 100 experience for the next level.
TEST_F(PlayerStatsTest, NewPlayerStatistics) {
    const Player& p = player();
    EXPECT_EQ(p.Level, 1);
    EXPECT_EQ(p.MaxHealth(), 90);
    EXPECT_EQ(p.MaxMana(), 280);
    EXPECT_EQ(p.Armor(), 0);
    EXPECT_EQ(p.MaxPotions(), 5);
    EXPECT_EQ(p.HealthPotionsPoints(), 30);
    EXPECT_EQ(p.ManaPotionsPoints(), 50);
    EXPECT_EQ(p.ManaRegeneration(), 5);
    EXPECT_EQ(p.ExpNextLevel(), 100);
    EXPECT_EQ(p.SpellManaCost(), 7);
    EXPECT_EQ(p.ManaRestoration(), 14);
    EXPECT_FLOAT_EQ(p.SecondsBetweenRegeneration(), 10.0f);
    EXPECT_EQ(p.SpellFreeShotsMax(), 0);
    EXPECT_EQ(p.BlessedMaxSeconds(), 0);
    EXPECT_EQ(p.MasterOfLifeMaxCharges(), 0);
    EXPECT_FALSE(p.isMasterAlchemist());
    EXPECT_EQ(p.CurrentHealthPotions(), 1);
    EXPECT_EQ(p.CurrentManaPotions(), 3);
    EXPECT_EQ(p.SpecialCoins(), 20);
    EXPECT_EQ(p.TalentsPointsAvailables(), 0);
    // Without AccurateShots no critical is possible, whatever the draw.
    random->QueueInt(1);
    EXPECT_EQ(p.Damage(), 5);
}

// The talents get different levels where possible, so a formula that reads the wrong one tends to
// give a wrong number. Health is 80 + 10 x 7 + 25 x 3 = 225, armor is 2 x 12 - 2 = 22, and the
// next level needs 50 x 8 = 400 experience.
TEST_F(PlayerStatsTest, LevelAndTalentsFeedTheFormulas) {
    player().Level = 7;
    SetTalent(T::BodyAndSoul, 3);
    SetTalent(T::PowerGrowth, 4);
    SetTalent(T::UndeadArmor, 5);
    SetTalent(T::BigSockets, 2);
    SetTalent(T::SecondaryEffects, 3);
    SetTalent(T::Blessed, 4);
    SetTalent(T::MasterOfLife, 1);
    const Player& p = player();
    EXPECT_EQ(p.MaxHealth(), 80 + 70 + 75);
    EXPECT_EQ(p.MaxMana(), 265 + 15 * 10);
    EXPECT_EQ(p.ManaRegeneration(), 11);
    EXPECT_EQ(p.Armor(), 2 * (7 + 5) - 2);
    EXPECT_EQ(p.MaxPotions(), 7);
    EXPECT_EQ(p.SpellFreeShotsMax(), 6);
    EXPECT_EQ(p.BlessedMaxSeconds(), 4);
    EXPECT_EQ(p.MasterOfLifeMaxCharges(), 1);
    EXPECT_EQ(p.ExpNextLevel(), 400);
    SetTalent(T::MasterAlchemist, 1);
    EXPECT_EQ(p.MaxPotions(), 14) << "the master alchemist doubles the capacity";
}

// Damage rolls again on each read, so two reads in a row can differ. Code that needs one value for
// a hit has to keep the result rather than call it twice.
TEST_F(PlayerStatsTest, CriticalStrikeDoublesTheDamageOfThatRead) {
    player().Level = 3;
    SetTalent(T::PowerGrowth, 2);
    SetTalent(T::AccurateShots, 2);
    struct Case {
        int draw;
        int damage;
    };
    // 3 + 2 x 3 + 5 x 2 = 19; AS 2 gives a chance of 36 in 99.
    const Case cases[] = {{36, 38}, {37, 19}, {1, 38}, {99, 19}};
    // With a chance of 36, a draw of 36 still doubles 19 to 38 and a draw of 37 does not.
    for (const auto& c : cases) {
        random->QueueInt(c.draw);
        EXPECT_EQ(player().Damage(), c.damage) << "draw " << c.draw;
    }
    ASSERT_EQ(random->calls.size(), 4u) << "one draw per read";
    EXPECT_FALSE(random->calls[0].IsFloat);
    EXPECT_EQ(random->calls[0].Min, 1.0f);
    EXPECT_EQ(random->calls[0].Max, 100.0f) << "1 to 99: upper bound excluded";
}

// Each roll: talent, level to set, highest succeeding draw (0: never), and the read.
TEST_F(PlayerStatsTest, TalentRollsSucceedUpToTheirChance) {
    struct Case {
        const char* name;
        T talent;
        int level;
        bool blessed;
        int threshold;
        // A pointer to a const member function lets one loop drive the different rolls.
        bool (Player::*roll)() const;
    };
    const Case cases[] = {
        {"AccurateShots 2", T::AccurateShots, 2, false, 36, &Player::IsCriticalStrike},
        {"MasterShooter 5", T::MasterShooter, 5, false, 15, &Player::DoubleShoot},
        {"MasterOfDeath 1", T::MasterOfDeath, 1, false, 15, &Player::InstaKill},
        {"DefensivePosition 3", T::DefensivePosition, 3, false, 30, &Player::BlockAttack},
        {"DefensivePosition 3 blessed", T::DefensivePosition, 3, true, 90, &Player::BlockAttack},
        {"DefensivePosition 0", T::DefensivePosition, 0, false, 0, &Player::BlockAttack},
        {"DefensivePosition 0 blessed", T::DefensivePosition, 0, true, 0, &Player::BlockAttack},
        {"SoulDrain 2", T::SoulDrain, 2, false, 30, &Player::RestoreMana},
        {"MasterAlchemist 1", T::MasterAlchemist, 1, false, 30, &Player::ExtraPotions},
    };
    for (const auto& c : cases) {
        SetTalent(c.talent, c.level);
        player().IsBlessed = c.blessed;
        // Tries both ends of the range and the two draws around the threshold. For
        // DefensivePosition 3 those are 30 and 31, and while blessed 90 and 91, since the blessing
        // triples the chance.
        for (int draw : {1, c.threshold, c.threshold + 1, 99}) {
            // A threshold of 0 gives a draw of 0, which lies outside 1 to 99. It is skipped before
            // it is queued, because a leftover draw would go to the next roll.
            if (draw < 1 || draw > 99) {
                continue;
            }
            random->QueueInt(draw);
            EXPECT_EQ((player().*c.roll)(), draw <= c.threshold) << c.name << ", draw " << draw;
        }
        // Back to zero so that this talent does not affect the rows that follow.
        SetTalent(c.talent, 0);
    }
}

// Per talent level the movement reduction grows by 0.15, the block multiplier by 0.5 and the extra
// drop by 0.2. The blessing triples the block multiplier and MasterAlchemist doubles the extra
// drop, so level 3 gives 1.5 against 4.5 and 0.6 against 1.2. At level 0 both bonuses multiply
// zero.
TEST_F(PlayerStatsTest, FloatStatisticsInSinglePrecision) {
    struct Case {
        int level;
        float movement;
        float block;
        float blockBlessed;
        float extraDrop;
        float extraDropMaster;
    };
    const Case cases[] = {
        {0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {1, 0.15f, 0.5f, 1.5f, 0.2f, 0.4f},
        {2, 0.3f, 1.0f, 3.0f, 0.4f, 0.8f},
        {3, 0.45f, 1.5f, 4.5f, 0.6f, 1.2f},
    };
    for (const auto& c : cases) {
        SetTalent(T::WinterHasCome, c.level);
        SetTalent(T::TheBestDefense, c.level);
        SetTalent(T::ExpertCollector, c.level);
        // The previous pass ended with MasterAlchemist and the blessing switched on, so both are
        // cleared before the plain values are read.
        SetTalent(T::MasterAlchemist, 0);
        player().IsBlessed = false;
        EXPECT_FLOAT_EQ(player().MovementReduction(), c.movement) << c.level;
        EXPECT_FLOAT_EQ(player().BlockDamageMultiplier(), c.block) << c.level;
        EXPECT_FLOAT_EQ(player().ExtraDrop(), c.extraDrop) << c.level;
        player().IsBlessed = true;
        EXPECT_FLOAT_EQ(player().BlockDamageMultiplier(), c.blockBlessed) << c.level;
        SetTalent(T::MasterAlchemist, 1);
        EXPECT_FLOAT_EQ(player().ExtraDrop(), c.extraDropMaster) << c.level;
    }
    SetTalent(T::WinterHasCome, 4);
    EXPECT_FLOAT_EQ(player().MovementReduction(), 0.6f);
}

// Each GoodAlchemist level adds 30 percent of the base: 9 to the 30 health points and 15 to the 50
// mana points. At level 3 that is 57 and 95, which MasterAlchemist doubles to 114 and 190. The
// values are whole numbers and compared exactly, so rounding changes in the formula will show
// here.
TEST_F(PlayerStatsTest, PotionPointsByGoodAlchemistLevel) {
    struct Case {
        int ga;
        int health;
        int healthMaster;
        int mana;
        int manaMaster;
    };
    const Case cases[] = {{0, 30, 60, 50, 100},  {1, 39, 78, 65, 130},   {2, 48, 96, 80, 160},
                          {3, 57, 114, 95, 190}, {4, 66, 132, 110, 220}, {5, 75, 150, 125, 250}};
    for (const auto& c : cases) {
        SetTalent(T::GoodAlchemist, c.ga);
        SetTalent(T::MasterAlchemist, 0);
        EXPECT_EQ(player().HealthPotionsPoints(), c.health) << "GA " << c.ga;
        EXPECT_EQ(player().ManaPotionsPoints(), c.mana) << "GA " << c.ga;
        SetTalent(T::MasterAlchemist, 1);
        EXPECT_EQ(player().HealthPotionsPoints(), c.healthMaster) << "GA " << c.ga;
        EXPECT_EQ(player().ManaPotionsPoints(), c.manaMaster) << "GA " << c.ga;
    }
}

TEST_F(PlayerStatsTest, HealthRestorationIsAShareOfMaximumHealth) {
    SetTalent(T::BloodIsLife, 1);
    // One level restores 2 percent of the maximum: 0.02 x 90 = 1.8. Converting that to int cuts it
    // to 1 instead of rounding to 2.
    EXPECT_FLOAT_EQ(player().HealthRestoration(), 1.8f);
    EXPECT_EQ(static_cast<int>(player().HealthRestoration()), 1);
    SetTalent(T::BloodIsLife, 5);
    SetTalent(T::BodyAndSoul, 2);
    // Maximum health is now 80 + 10 + 2 x 25 = 140, and five levels restore 10 percent of it.
    EXPECT_FLOAT_EQ(player().HealthRestoration(), 0.1f * 140.0f);
}

TEST_F(PlayerStatsTest, UpdateExpRaisesAtMostOneLevelPerCall) {
    // The amount goes into one UpdateExp call. The other three fields are the totals expected
    // after it, not the changes.
    struct Step {
        int amount;
        int level;
        int exp;
        int talentPoints;
    };
    struct Case {
        const char* name;
        int startLevel;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"exactly enough", 1, {{100, 2, 0, 1}}},
        {"one short", 1, {{99, 1, 99, 0}}},
        {"far beyond waits for the next call", 1, {{400, 2, 300, 1}, {0, 3, 150, 2}, {0, 3, 150, 2}}},
        {"accumulates", 1, {{60, 1, 60, 0}, {40, 2, 0, 1}, {149, 2, 149, 1}, {1, 3, 0, 2}}},
        // The threshold is that of the level before the call: 300 at level 5, then 350, then 400.
        {"threshold of the current level", 5, {{299, 5, 299, 0}, {1, 6, 0, 1}}},
        {"one level per call, any amount",
         5,
         {{1000, 6, 700, 1}, {0, 7, 350, 2}, {0, 7, 350, 2}, {50, 8, 0, 3}}},
        {"a negative amount only lowers the experience", 1, {{-30, 1, -30, 0}, {130, 2, 0, 1}}},
    };
    for (const auto& c : cases) {
        // The steps of one case build on each other, so each case needs a new player to start from
        // zero experience and talent points.
        GameManager::Player = DataManagement::CreateNewPlayer();
        player().Level = c.startLevel;
        for (const auto& s : c.steps) {
            player().UpdateExp(s.amount);
            EXPECT_EQ(player().Level, s.level) << c.name;
            EXPECT_EQ(player().CurrentExp, s.exp) << c.name;
            EXPECT_EQ(player().TalentsPointsAvailables(), s.talentPoints) << c.name;
        }
    }
}

TEST_F(PlayerStatsTest, MonsterScalingReadsOnlyTheSnapshot) {
    GameManager::SetPlayerStatus();
    // Scaling has its own constants: 5 + 2 x 1 = 7 damage and 90 + 12 x 1 = 102 health at level 1,
    // compared with 90 for the player's own health plus armor.
    EXPECT_EQ(player().GetCalculatedDamage(), 7);
    EXPECT_EQ(player().GetCalculatedHealth(), 102);
    EXPECT_EQ(player().MaxHealth() + player().Armor(), 90);

    player().Level = 10;
    SetTalent(T::PowerGrowth, 3);
    EXPECT_EQ(player().GetCalculatedDamage(), 7) << "the live record is not read";

    GameManager::SetPlayerStatus();
    SetTalent(T::BodyAndSoul, 2);
    SetTalent(T::UndeadArmor, 4);
    // The snapshot taken above predates the two talents just set, so it has to be taken again
    // before they count.
    GameManager::SetPlayerStatus();
    // Level 10 adds 2 x 10 and PowerGrowth 3 adds 5 x 3, for 40 in all. Health is 12 x 10 for the
    // level, 25 x 2 for BodyAndSoul and 2 x 4 for UndeadArmor on top of 90, which makes 268.
    EXPECT_EQ(player().GetCalculatedDamage(), 5 + 20 + 15);
    EXPECT_EQ(player().GetCalculatedHealth(), 90 + 120 + 50 + 8);
}

// The fixture loads a player but takes no snapshot, so the lookup fails although the live level is
// available.
TEST_F(PlayerStatsTest, ScalingWithoutASnapshotNamesTheMissingKey) {
    EXPECT_EQ(LookupMessage([&] { (void)player().GetCalculatedDamage(); }),
              "no player status PlayerLevel (no run has taken the snapshot)");
}

TEST_F(PlayerStatsTest, MissingTalentIsALookupError) {
    // A blank player has neither talents nor inventory rows. A missing entry must raise an error
    // that names it, and must not be read as level 0 or quantity 0.
    Player blank{Player::Blank{}};
    EXPECT_EQ(LookupMessage([&] { (void)blank.MaxHealth(); }),
              "no talent BodyAndSoul in the player's talents");
    EXPECT_EQ(LookupMessage([&] { (void)blank.SpecialCoins(); }), "no inventory row for item SpecialCoins");
}

} // namespace
} // namespace Assets::Scriptts::Models::Testing
