/*
 * Lets a bot play entire crypt runs and checks how they end: won, lost by death, saved by a
 * revival, or ended by the clock. Each run goes from entering the crypt to the next scene, and its
 * result is compared with the hero's record, the save count and the sounds played. Tests that need
 * a certain outcome force it with a seed, a far too hard crypt or a bot that does not cast. The
 * last test plays many mixed runs and looks only for broken bounds and runs that do not finish.
 */
#include "RunFixture.h"

#include "model/Player.h"
#include "platform/Random.h"
#include "scenes/CryptBotRun.h"

#include <algorithm>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::TalentsTypes;
using Assets::Scriptts::Models::ZoneTypes;

namespace {

class WholeRunTest : public RunFixture {
protected:
    // This clip plays when the clock runs out, also in a won run, and not when the hero dies. It
    // therefore tells the two endings apart.
    int LosePlays() const {
        const auto played = audio->PlayedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), std::string("Lose")));
    }
};

// The first crypt's first level is lost now and then; these seeds are runs the new hero wins.
constexpr std::uint64_t kWonSeeds[] = {1, 2};

TEST_F(WholeRunTest, ANewPlayerClearsTheFirstCryptAndComesBackRewarded) {
    // Seeded before the run, since the outcome depends on the rolls.
    platform::Random::Seed(kWonSeeds[0]);
    const int points = Hero().TalentsPointsAvailables();
    CryptBotRun::Options options;
    options.checkInvariants = true;
    const CryptBotRun::Result run = CryptBotRun::Play(options);

    EXPECT_TRUE(run.won);
    EXPECT_FALSE(run.died);
    EXPECT_GT(run.kills, 0);
    EXPECT_EQ(run.kills, run.spawned);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(run.violations.empty()) << run.violations.front();
    EXPECT_EQ(Hero().ZonesStatus.At(ZoneTypes::CriptSkeletons), 1);
    // Five points for the crypt and one for each level gained on the way; with two levels gained,
    // the hero has 7 more.
    EXPECT_EQ(Hero().TalentsPointsAvailables(), points + 5 + run.levelsGained);
    EXPECT_GE(run.coins, 250);
    EXPECT_TRUE(GameManager::IsFirstTime);
    // The clock's 150 s, then the one-second transition, then the save and the rest zone.
    EXPECT_EQ(run.nextScene, "RestZone");
    EXPECT_NEAR(run.seconds, 151.0f, 0.1f);
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(LosePlays(), 1);
}

TEST_F(WholeRunTest, DefeatWithoutARevivalChargeLeavesAtOnceWithoutReward) {
    CryptBotRun::Options options;
    options.crypt = ZoneTypes::Cript5;
    options.level = 9;
    const CryptBotRun::Result run = CryptBotRun::Play(options);

    EXPECT_TRUE(run.died);
    EXPECT_FALSE(run.won);
    EXPECT_EQ(run.revivals, 0);
    // Well short of the clock's 150 s, so it was the death that ended the run.
    EXPECT_LT(run.seconds, 140.0f);
    EXPECT_EQ(run.nextScene, "RestZone");
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(LosePlays(), 0);
    // A win would have raised this by one, as it does in the first crypt.
    EXPECT_EQ(Hero().ZonesStatus.At(ZoneTypes::Cript5), 9);
}

TEST_F(WholeRunTest, ARevivalChargeBuysASecondLife) {
    SetTalent(TalentsTypes::MasterOfLife, 1);
    CryptBotRun::Options options;
    options.crypt = ZoneTypes::Cript5;
    options.level = 9;
    const CryptBotRun::Result run = CryptBotRun::Play(options);
    // The same run as in the test before but for the talent, so the revival comes from its one
    // charge.
    EXPECT_EQ(run.revivals, 1);
    EXPECT_EQ(run.nextScene, "RestZone");
}

TEST_F(WholeRunTest, TheClockRunningOutOnLiveMonstersEndsWithoutRewardOrNewSnapshot) {
    CryptBotRun::Options options;
    options.bot.castRange = -1.0f; // walks to the monsters but never casts
    // Full health after every frame keeps the hero alive, leaving the clock as the only way for
    // the run to end.
    options.afterFrame = [](engine::Scene&) {
        GameManager::Player->CurrentHealth = GameManager::Player->MaxHealth();
    };
    const CryptBotRun::Result run = CryptBotRun::Play(options);

    EXPECT_FALSE(run.won);
    EXPECT_EQ(run.kills, 0);
    EXPECT_GT(run.spawned, 0);
    EXPECT_NEAR(run.seconds, 151.0f, 0.1f);
    EXPECT_EQ(run.nextScene, "RestZone");
    EXPECT_EQ(LosePlays(), 1);
    // The run is saved though nothing was won.
    EXPECT_EQ(Saves(), 1);
    EXPECT_FALSE(GameManager::IsFirstTime);
    EXPECT_EQ(Hero().ZonesStatus.At(ZoneTypes::CriptSkeletons), 0);
}

TEST_F(WholeRunTest, MonstersOfTheNextRunAreScaledToTheHeroAfterACompletedRunOnly) {
    platform::Random::Seed(kWonSeeds[1]);
    CryptBotRun::Play({});
    ASSERT_TRUE(GameManager::IsFirstTime);
    // Changed between the runs, so the snapshot shows when it was taken: 7 means at the start of
    // the second run.
    Hero().Level = 7;
    CryptBotRun::Options lost;
    lost.bot.castRange = -1.0f;
    // Five seconds are enough, because the snapshot is taken on entering the crypt.
    lost.maxSeconds = 5.0f;
    CryptBotRun::Play(lost);
    EXPECT_EQ(GameManager::PlayerStatus.At("PlayerLevel"), 7);
    EXPECT_FALSE(GameManager::IsFirstTime);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
// The sanitizers slow every frame several times over: one hero per crypt level there.
constexpr int kVariants = 1;
#else
// 7 crypts x 10 levels x 3 variants make 210 runs; with one variant there are 70.
constexpr int kVariants = 3;
#endif

// A few hundred runs across crypts, levels and heroes, checked after every frame.
TEST_F(WholeRunTest, SoakKeepsHealthManaAndTheMonsterCountInBounds) {
    const int heroLevels[] = {1, 4, 10, 25};
    for (int crypt = 0; crypt < 7; ++crypt) {
        for (int level = 0; level < 10; ++level) {
            for (int variant = 0; variant < kVariants; ++variant) {
                // Each run gets a new hero and scene, so nothing carries over from the one before.
                TearDown();
                SetUp();
                // Different for every run, as level and variant stay below 10: crypt 2, level 3,
                // variant 1 gives 2031.
                platform::Random::Seed(static_cast<std::uint64_t>(1000 * crypt + 10 * level + variant));
                // Shifts the hero's level with all three counters, so weak and strong heroes meet
                // easy and hard crypts: (2 + 3 + 1) % 4 = 2 picks level 10.
                Hero().Level = heroLevels[(crypt + level + variant) % 4];
                SetTalent(TalentsTypes::BodyAndSoul, variant);
                SetTalent(TalentsTypes::SecondaryEffects, variant);
                // Only variant 1 has a revival charge, so runs with and without one are covered.
                SetTalent(TalentsTypes::MasterOfLife, variant % 2);
                SetTalent(TalentsTypes::TheBestDefense, variant);
                SetTalent(TalentsTypes::DefensivePosition, variant * 2);
                SetTalent(TalentsTypes::Blessed, variant);
                CryptBotRun::Options options;
                options.crypt = static_cast<ZoneTypes>(crypt);
                options.level = level;
                // Coarse steps of 50 ms keep the number of frames down.
                options.frameSeconds = 1.0f / 20.0f;
                options.checkInvariants = true;
                const CryptBotRun::Result run = CryptBotRun::Play(options);
                ASSERT_TRUE(run.violations.empty())
                    << "crypt " << crypt << " level " << level << ": " << run.violations.front();
                // Winning or dying are both fine here; what counts is that the run comes to an end
                // and leaves the crypt.
                ASSERT_EQ(run.nextScene, "RestZone") << "crypt " << crypt << " level " << level;
            }
        }
    }
}

} // namespace
