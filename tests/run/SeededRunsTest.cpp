/*
 * Plays whole crypt runs with a bot from fixed seeds and compares a hash of each with a stored
 * one. Play rebuilds the fixture, seeds the random source, equips the hero and hands the bot a
 * callback that hashes the state after each frame. The run's totals go in last. Runs with and
 * without presentation take turns against the same kind of stored value, so presentation must not
 * alter the play.
 */
#include "RunFixture.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "scenes/CryptBotRun.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <sstream>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::TalentsTypes;
using Assets::Scriptts::Models::ZoneTypes;

namespace {

// FNV-1a over the values a run goes through, so any change in what happens moves it.
class RunHash {
public:
    void Add(std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            // Bytes are taken from the lowest up by shifting, so the result does not depend on the
            // machine's byte order. The product wraps at 64 bits, which is well defined for
            // unsigned values.
            hash = (hash ^ static_cast<std::uint64_t>((value >> (8 * i)) & 0xff)) * 1099511628211ull;
        }
    }
    std::uint64_t Value() const { return hash; }

private:
    std::uint64_t hash = 14695981039346656037ull;
};

enum class Build { New, Grown, Maxed };

struct Case {
    int crypt;
    int level;
    Build hero;
    std::uint64_t seed;
    // Moves whenever the simulation's behaviour changes; a change on purpose updates it and says why.
    std::uint64_t expected;
};

class SeededRunsTest : public RunFixture {
protected:
    void Equip(Build hero) {
        if (hero == Build::New) {
            return;
        }
        Hero().Level = hero == Build::Grown ? 35 : 100;
        for (auto& talent : Hero().Talents) {
            // Whole-number division: a maximum of 5 gives level 1, and a maximum below 3 gives 0.
            talent.CurrentLevel = hero == Build::Grown ? talent.MaxLevel / 3 : talent.MaxLevel;
        }
    }

    std::uint64_t Play(const Case& c, bool presented) {
        // GoogleTest sets up once per test, but each case needs a fresh game. Tearing down first
        // ends the previous set-up, and GoogleTest's own tear-down ends the last one.
        TearDown();
        SetUp();
        engine::Application::SetPresented(presented);
        // This comes after SetUp, which seeds the same source with its own number.
        platform::Random::Seed(c.seed);
        Equip(c.hero);
        RunHash hash;
        CryptBotRun::Options options;
        options.crypt = static_cast<ZoneTypes>(c.crypt);
        options.level = c.level;
        // The callback holds the local hash by reference, which works because the run ends before
        // this function returns.
        options.afterFrame = [&](engine::Scene& scene) {
            const auto& player = *GameManager::Player;
            hash.Add(player.CurrentHealth);
            hash.Add(player.CurrentMana);
            hash.Add(GameManager::MonstersInScene);
            // Once a second, where the hero stands, to the centimetre.
            if (scene.FrameCount() % 30 == 0) {
                if (const engine::GameObject* hero = scene.FindWithTag("Player")) {
                    const glm::vec3 at = hero->transform().Position();
                    // Rounding to whole hundredths turns 1.234 into 123, so differences too small
                    // to change the rounded value do not count.
                    hash.Add(std::llround(at.x * 100.0f));
                    hash.Add(std::llround(at.z * 100.0f));
                }
            }
        };
        const CryptBotRun::Result run = CryptBotRun::Play(options);
        // The hash depends on order, so moving, adding or dropping a value here changes each
        // stored result.
        for (const int value : {int(run.won), int(run.died), run.revivals, run.spawned, run.kills,
                                run.damageTaken, run.healthPotions, run.manaPotions, run.casts,
                                run.experience, run.levelsGained, run.coins, run.loot}) {
            hash.Add(value);
        }
        hash.Add(std::llround(run.seconds * 1000.0f));
        // The flag is global, so it is put back for the tests that follow.
        engine::Application::SetPresented(true);
        return hash.Value();
    }
};

std::string Hex(std::uint64_t value) {
    std::ostringstream text;
    text << "0x" << std::hex << std::setw(16) << std::setfill('0') << value;
    return text.str();
}

// The same seed plays the same run: work on speed must leave every one of these where it was, and so must
// leaving out what only the picture and the speakers need.
TEST_F(SeededRunsTest, TheSameSeedsPlayTheSameRuns) {
    const Case cases[] = {
        {0, 0, Build::New, 11, 0x10101fc23c3e75c4},   {1, 5, Build::Grown, 12, 0xfb99e04e04c6016f},
        {2, 9, Build::Maxed, 13, 0x74303515e34c879b}, {3, 0, Build::Grown, 14, 0xda59751bf5c44956},
        {4, 5, Build::Maxed, 15, 0xd6f24cdeed0a960d}, {5, 9, Build::Grown, 16, 0x13c087c3d786ec79},
        {6, 9, Build::Maxed, 17, 0x643d6b5a4e5c3fb8}, {5, 9, Build::New, 18, 0x329d90e36a81dc3d},
        {6, 0, Build::New, 19, 0x3fac9cb12122d040},
    };
    bool presented = true;
    for (const Case& c : cases) {
        // Compared as text, a mismatch prints both values in the form the table uses.
        EXPECT_EQ(Hex(Play(c, presented)), Hex(c.expected))
            << "crypt " << c.crypt << " level " << c.level << " hero " << static_cast<int>(c.hero) << " seed "
            << c.seed << (presented ? "" : ", nothing presented");
        // With nine cases, five run presented and four do not.
        presented = !presented;
    }
}

} // namespace
