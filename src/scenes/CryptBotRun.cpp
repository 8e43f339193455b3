/*
 * Plays a crypt scene to its end by alternating bot steps and engine ticks, and fills a Result
 * from what can be observed between frames. Damage, potions and revivals come from differences
 * between one look at the player and the next, kills and spawns from sets of object ids. The
 * player record must exist, and the crypt must be loaded or about to load when PlayLoaded starts.
 * The end state, the cast count and the loot are added after the loop.
 */
#include "scenes/CryptBotRun.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "run/CommonUI.h"
#include "run/MonsterManager.h"
#include "run/zoneManager.h"
#include "scenes/GameZone.h"

#include <map>
#include <set>
#include <string>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::ItemTypes;

namespace {

// Follows the run frame by frame: spawns, deaths, the hero's health and potions.
class RunWatch {
public:
    // Keeps a reference and writes through it, so the result must outlive the watch.
    explicit RunWatch(CryptBotRun::Result& _result, bool _check) : result(_result), check(_check) {}

    // Sets the baselines for the later differences. It must run before the first Frame: against a
    // start level of 0, the player's whole level would count as gained.
    void Begin(const Assets::Scriptts::Models::Player& player) {
        health = player.CurrentHealth;
        carriedHealth = player.CarriedHealthPotions;
        carriedMana = player.CarriedManaPotions;
        charges = player.MasterOfLifeAvailableCharges;
        startLevel = player.Level;
    }

    void Frame(engine::Scene& scene, const Assets::Scriptts::Models::Player& player, bool monsters) {
        if (monsters) {
            Monsters(scene);
        }
        Vitals(player);
        if (check) {
            Check(player);
        }
    }

private:
    void Monsters(engine::Scene& scene) {
        // Looked up again until both the interface and the spawn points are found, then reused.
        if (common == nullptr || spawnPoints.empty()) {
            Resolve(scene);
        }
        // Monsters are made under the spawn points of the crypt's level.
        for (const engine::GameObject* point : spawnPoints) {
            for (const engine::GameObject* child : point->Children()) {
                const auto* monster = child->GetComponent<MonsterManager>();
                if (monster == nullptr || !monster->enemy) {
                    continue;
                }
                // Ids keep a monster counted after its object is gone, and repeated looks at it
                // add nothing.
                seen.insert(child->Id());
                // The insert succeeds once per id, so the experience is added once however many
                // frames the corpse stays.
                if (monster->enemy->CurrentHealth <= 0 && dead.insert(child->Id()).second) {
                    result.experience += monster->enemy->Experience;
                }
            }
        }
        result.spawned = static_cast<int>(seen.size());
        result.kills = static_cast<int>(dead.size());
        if (common != nullptr) {
            // Stays true once set, whatever the interface reports later.
            result.won = result.won || common->RewardGranted();
        }
    }

    // Sees the net change between two calls: from 80 to 65 health adds 15 damage, then a rise to
    // 90 adds nothing and becomes the new baseline.
    void Vitals(const Assets::Scriptts::Models::Player& player) {
        if (player.CurrentHealth < health) {
            result.damageTaken += health - player.CurrentHealth;
        }
        health = player.CurrentHealth;
        // A rise in the carried number is clamped to zero, so potions gained do not reduce the
        // count of those used.
        result.healthPotions += std::max(0, carriedHealth - player.CarriedHealthPotions);
        result.manaPotions += std::max(0, carriedMana - player.CarriedManaPotions);
        carriedHealth = player.CarriedHealthPotions;
        carriedMana = player.CarriedManaPotions;
        result.revivals += std::max(0, charges - player.MasterOfLifeAvailableCharges);
        charges = player.MasterOfLifeAvailableCharges;
        result.levelsGained = player.Level - startLevel;
    }

    void Resolve(engine::Scene& scene) {
        // Resolve can run several times while the interface is missing; without this the same
        // points would be listed again.
        spawnPoints.clear();
        if (auto* ui = scene.FindWithTag("UI")) {
            common = ui->GetComponent<CommonUI>();
        }
        for (zoneManager* crypt : scene.FindObjectsOfType<zoneManager>()) {
            for (const engine::GameObject* group : crypt->spawners) {
                // Groups switched off, by themselves or through a parent, contribute no spawn
                // points.
                if (group != nullptr && group->ActiveInHierarchy()) {
                    spawnPoints.insert(spawnPoints.end(), group->Children().begin(), group->Children().end());
                }
            }
        }
    }

    void Check(const Assets::Scriptts::Models::Player& player) {
        auto fail = [&](const std::string& what) {
            // Keeps the first 20, so a breach that repeats every frame does not flood the list.
            if (result.violations.size() < 20) {
                result.violations.push_back("t=" + std::to_string(GameManager::CurrentTime) + ": " + what);
            }
        };
        if (player.CurrentHealth > player.MaxHealth()) {
            fail("health " + std::to_string(player.CurrentHealth) + " above " +
                 std::to_string(player.MaxHealth()));
        }
        if (player.CurrentMana < 0 || player.CurrentMana > player.MaxMana()) {
            fail("mana " + std::to_string(player.CurrentMana) + " outside 0.." +
                 std::to_string(player.MaxMana()));
        }
        if (GameManager::MonstersInScene < 0) {
            fail("live monsters " + std::to_string(GameManager::MonstersInScene));
        }
        // Each monster counts in once and out once: a second death would show here.
        const int alive = static_cast<int>(seen.size() - dead.size());
        // With 12 ids seen and 5 of them dead, the game's counter must read 7. The sets have to be
        // current for this, so PlayLoaded looks at the monsters on every frame when checks are on.
        if (GameManager::MonstersInScene != alive) {
            fail("live monsters " + std::to_string(GameManager::MonstersInScene) + " but " +
                 std::to_string(alive) + " spawned and not dead");
        }
    }

    CryptBotRun::Result& result;
    bool check;
    const CommonUI* common = nullptr;
    std::vector<engine::GameObject*> spawnPoints;
    std::set<std::uint64_t> seen;
    std::set<std::uint64_t> dead;
    int health = 0;
    int carriedHealth = 0;
    int carriedMana = 0;
    int charges = 0;
    int startLevel = 0;
};

// Coins count in both totals: 3 coins and 2 other units give 3 coins and 5 loot.
void CountLoot(CryptBotRun::Result& result) {
    for (const auto& row : GameManager::LootedInventory) {
        result.loot += row.Quantity;
        if (row.Id == ItemTypes::SpecialCoins) {
            result.coins += row.Quantity;
        }
    }
}

} // namespace

CryptBotRun::Result CryptBotRun::Play(const Options& options) {
    // The scene gets crypt and level through the game's state, not through the options, so both
    // are written before the load.
    GameManager::Player->ZonesStatus.Set(options.crypt, options.level);
    GameManager::SelectedZone = options.crypt;
    engine::SceneManager::LoadScene(GameZoneSceneName);
    return PlayLoaded(options);
}

CryptBotRun::Result CryptBotRun::PlayLoaded(const Options& options) {
    Result result;
    auto& player = *GameManager::Player;
    // Lets a pending load take effect, so the loop's test of the scene name can pass. This tick is
    // not added to the run's seconds.
    if (engine::SceneManager::ChangePending()) {
        engine::SceneManager::Tick(options.frameSeconds);
    }
    CryptBot bot(options.bot);
    RunWatch watch(result, options.checkInvariants);
    bool begun = false;
    float seconds = 0.0f;
    // The limit is in simulated time: 200 s at 30 frames per second is about 6000 ticks, however
    // fast they run.
    while (engine::SceneManager::CurrentName() == GameZoneSceneName && seconds < options.maxSeconds) {
        engine::Scene* scene = engine::SceneManager::Current();
        const auto frame = scene->FrameCount();
        bot.Step(*scene);
        engine::SceneManager::Tick(options.frameSeconds);
        seconds += options.frameSeconds;
        // A new scene may reuse the old one's address; its frame count gives it away.
        if (engine::SceneManager::Current() != scene || scene->FrameCount() != frame + 1) {
            break;
        }
        // The baselines are taken after the loop's first tick, so changes to the player up to then
        // are not counted.
        if (!begun) {
            watch.Begin(player);
            begun = true;
        }
        // Corpses stay 1.2 s, so a look every few frames still counts every kill.
        watch.Frame(*scene, player, options.checkInvariants || scene->FrameCount() % 4 == 0);
        if (options.afterFrame) {
            options.afterFrame(*scene);
        }
    }
    result.seconds = seconds;
    result.died = !player.IsAlive;
    result.casts = bot.Clicks().casts;
    result.nextScene = engine::SceneManager::CurrentName();
    CountLoot(result);
    return result;
}
