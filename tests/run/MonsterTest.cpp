/*
 * Runs one monster at a time through the crypt scene and checks its health, death payout, blows,
 * walking, slowing and health bar. The crypt's own spawn points are destroyed in set-up, so counts
 * and hits come from the monster a test makes. A test either calls the monster directly, as with
 * TakeDamage, or places hero and monster and lets Advance run frames. It then reads back the
 * monster, the hero, the animator and GameManager. The path display test at the end needs no
 * monster and builds its own object.
 */
#include "RunFixture.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/NavMeshAgent.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/SphereCollider.h"
#include "platform/Random.h"
#include "platform/ScriptedRandomSource.h"
#include "run/BillBoard.h"
#include "run/MonsterManager.h"
#include "run/NavigationDebugger.h"

#include <glm/geometric.hpp>
#include <memory>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::ItemTypes;
using Assets::Scriptts::Models::MonsterTypes;

namespace {

class MonsterTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        EnterCrypt();
        QuietCrypt();
        // The scene owns the hero, so this pointer is looked up after entering the crypt and holds
        // only while that scene is loaded.
        hero = Current().FindWithTag("Player");
    }
    // Far from the hero: out of reach unless a test moves it.
    MonsterManager& Far(MonsterTypes type = MonsterTypes::UndeadShield) {
        return SpawnMonster(type, {10.0f, 0.9f, 10.0f});
    }
    // Drops the height, so that distances are measured along the ground even when the two points
    // stand at different heights.
    static glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.z}; }
    int Looted(ItemTypes id) {
        // The result is dereferenced at once, so the item must have a row in the loot; a row with
        // quantity 0 is enough.
        return GameManager::LootedInventory.FindFirst([id](const auto& row) { return row.Id == id; })
            ->Quantity;
    }
    engine::GameObject* hero = nullptr;
};

TEST_F(MonsterTest, SpawnCountsItAndFillsItsBarFromItsKind) {
    MonsterManager& monster = Far(MonsterTypes::UndeadNormal);
    EXPECT_EQ(GameManager::MonstersInScene, 1);
    EXPECT_EQ(monster.enemy->InitialHealth, 14); // a level-1 snapshot
    EXPECT_FLOAT_EQ(monster.speedMovement, 1.3f);
    auto* slider = monster.HealthBar->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->maxValue, 14.0f);
    EXPECT_FLOAT_EQ(slider->value, 14.0f);
    EXPECT_FLOAT_EQ(monster.reach->radius, 1.5f);
}

TEST_F(MonsterTest, HitsLowerHealthUntilTheOneThatKills) {
    MonsterManager& monster = Far();
    // Health is set by hand so the sums do not depend on the monster's kind: 40 - 15 = 25, then
    // 10, then -5.
    monster.enemy->CurrentHealth = 40;
    EXPECT_FALSE(monster.TakeDamage(15, false, 0.0f));
    EXPECT_EQ(monster.enemy->CurrentHealth, 25);
    // Zero and negative amounts must leave health alone; subtracting -7 would heal the monster to
    // 32.
    EXPECT_FALSE(monster.TakeDamage(0, false, 0.0f));
    EXPECT_FALSE(monster.TakeDamage(-7, false, 0.0f));
    EXPECT_EQ(monster.enemy->CurrentHealth, 25);
    EXPECT_FLOAT_EQ(monster.HealthBar->GetComponent<engine::Slider>()->value, 25.0f);
    EXPECT_FALSE(monster.TakeDamage(15, false, 0.0f));
    EXPECT_TRUE(monster.TakeDamage(15, false, 0.0f));
    // An ordinary kill leaves the overshoot in place, while an insta-kill ends at exactly 0.
    EXPECT_EQ(monster.enemy->CurrentHealth, -5);
}

TEST_F(MonsterTest, AnInstaKillTakesAllHealthWhateverTheAmount) {
    MonsterManager& monster = Far();
    monster.enemy->CurrentHealth = 40;
    // The amount of 1 would leave 39 if it were used.
    EXPECT_TRUE(monster.TakeDamage(1, true, 0.0f));
    EXPECT_EQ(monster.enemy->CurrentHealth, 0);
}

TEST_F(MonsterTest, ADeathPaysOutOnceAndTheCorpseGoesAfterItsAnimation) {
    MonsterManager& monster = Far(MonsterTypes::UndeadNormal);
    auto script = std::make_shared<platform::ScriptedRandomSource>();
    // Bone parts drop twice over; nothing else drops.
    for (float draw : {1.0f, 100.0f, 100.0f, 100.0f, 100.0f}) {
        script->QueueFloat(draw);
    }
    // The queued 2 matches the two bone parts counted below. The test depends on how many draws a
    // death makes and in which order.
    script->QueueInt(2);
    // SetSource hands back the source it replaces, which returns straight after the kill so that
    // only the kill draws from the script.
    auto previous = platform::Random::SetSource(script);
    EXPECT_TRUE(monster.TakeDamage(100, false, 0.0f));
    platform::Random::SetSource(previous);

    EXPECT_EQ(GameManager::MonstersInScene, 0);
    EXPECT_EQ(Looted(ItemTypes::BonePart), 2);
    EXPECT_EQ(Hero().CurrentExp, 50);

    // The corpse takes no more hits, deaths or experience.
    EXPECT_FALSE(monster.TakeDamage(100, true, 0.0f));
    EXPECT_EQ(GameManager::MonstersInScene, 0);
    EXPECT_EQ(Hero().CurrentExp, 50);

    engine::GameObject* corpse = &monster.gameObject();
    // The id is copied while the corpse exists, because the pointer must not be followed once the
    // object is gone. About 1.12 s after death the corpse is still found, and at about 1.27 s it
    // is not.
    const auto id = corpse->Id();
    Advance(1.0f / 60.0f);
    EXPECT_EQ(corpse->GetComponent<engine::Animator>()->CurrentState(), "Death");
    Advance(1.1f);
    EXPECT_NE(Current().FindById(id), nullptr);
    Advance(0.15f);
    EXPECT_EQ(Current().FindById(id), nullptr);
}

TEST_F(MonsterTest, TheHeroInReachIsStruckAndLeavingStopsTheBlows) {
    MonsterManager& monster =
        SpawnMonster(MonsterTypes::UndeadNormal, hero->transform().Position() + glm::vec3{0, 0, 1.6f});
    auto* anim = monster.gameObject().GetComponent<engine::Animator>();
    Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Attack");
    // Health is read after the attack has begun but before the blow lands, so the difference is
    // one swing's damage.
    const int before = Hero().CurrentHealth;
    Advance(0.7f); // the first swing lands 0.7 s in
    EXPECT_EQ(Hero().CurrentHealth, before - monster.enemy->Damage);

    hero->transform().SetPosition({-8.0f, 0.9f, -8.0f});
    Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Walk");
    // Called by hand with the hero out of reach, DoDamage must take nothing, so his health still
    // shows a single blow.
    monster.DoDamage();
    EXPECT_EQ(Hero().CurrentHealth, before - monster.enemy->Damage);
}

TEST_F(MonsterTest, LeavingTheReachOfADeadMonsterFiresNothing) {
    MonsterManager& monster =
        SpawnMonster(MonsterTypes::UndeadShield, hero->transform().Position() + glm::vec3{0, 0, 1.6f});
    auto* anim = monster.gameObject().GetComponent<engine::Animator>();
    Advance(0.1f);
    ASSERT_EQ(anim->CurrentState(), "Attack");
    // The kill has to come before the hero moves, so that he leaves the reach of a monster already
    // dead. The trigger is checked as well as the state, since it could be set without the state
    // having changed.
    monster.TakeDamage(1000, false, 0.0f);
    hero->transform().SetPosition({-8.0f, 0.9f, -8.0f});
    Advance(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Death");
    EXPECT_FALSE(anim->IsTriggerSet("Walk"));
}

TEST_F(MonsterTest, WalkingClosesItsSpeedPerSecondAndStopsOnTheTarget) {
    hero->transform().SetPosition({0.0f, 0.9f, 0.0f});
    MonsterManager& monster = SpawnMonster(MonsterTypes::UndeadShield, {10.0f, 0.9f, 0.0f});
    // At 2 units per second the monster covers 2 of about 10 units, so it is still walking when
    // measured. The tolerance of 0.05 is wider than one frame's step of about 0.033.
    monster.speedMovement = 2.0f;
    const float start = glm::distance(Flat(monster.transform().Position()), glm::vec2{0.0f});
    Advance(1.0f);
    EXPECT_NEAR(start - glm::distance(Flat(monster.transform().Position()), glm::vec2{0.0f}), 2.0f, 0.05f);

    // One frame at this speed is about 16.7 units, twice the 8 or so that remain, so a step not
    // cut short at the target would carry it past.
    monster.speedMovement = 1000.0f;
    Advance(1.0f / 60.0f);
    EXPECT_NEAR(monster.transform().Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(monster.transform().Position().z, 0.0f, 1e-4f);
}

TEST_F(MonsterTest, OnALedgeItAimsDownButWalksAtItsOwnHeight) {
    hero->transform().SetPosition({0.0f, 0.9f, 0.0f});
    // The monster starts 4 above the hero and 8 away, so a straight aim has a downward part of
    // about -0.45, well past the -0.1 asked for.
    MonsterManager& monster = SpawnMonster(MonsterTypes::UndeadShield, {8.0f, 4.9f, 0.0f});
    Advance(0.5f);
    EXPECT_LT(monster.transform().Forward().y, -0.1f);
    EXPECT_FLOAT_EQ(monster.transform().Position().y, 4.9f);
    EXPECT_LT(monster.transform().Position().x, 8.0f);
}

TEST_F(MonsterTest, SlowingHitsTakeTheLatestShareForTwoSecondsAndNeverBelowFortyPercent) {
    MonsterManager& monster = Far();
    const float speed = monster.enemy->SpeedMovement;
    // Enough health that the five hits of 1 below cannot kill it.
    monster.enemy->CurrentHealth = 1000;
    monster.TakeDamage(1, false, 0.3f);
    monster.TakeDamage(1, false, 0.3f);
    EXPECT_FLOAT_EQ(monster.speedMovement, speed * 0.7f); // not 0.4: hits do not add up
    // A share of 0.9 would leave a tenth of the speed, so this reaches the floor of 0.4.
    monster.TakeDamage(1, false, 0.9f);
    EXPECT_FLOAT_EQ(monster.speedMovement, speed * 0.4f);
    Advance(1.5f);
    monster.TakeDamage(1, false, 0.15f); // refreshes the time
    Advance(1.5f);
    // The weaker hit replaced the 0.9 share and is 1.5 s old here, although 3 s have passed since
    // the 0.9 hit. Another 0.6 s makes it 2.1 s old, and full speed returns.
    EXPECT_FLOAT_EQ(monster.speedMovement, speed * 0.85f);
    Advance(0.6f);
    EXPECT_FLOAT_EQ(monster.speedMovement, speed);
    monster.TakeDamage(1, false, 0.0f);
    EXPECT_FLOAT_EQ(monster.speedMovement, speed);
}

TEST_F(MonsterTest, HealthBarsFaceTheCameraWhateverTheMonstersTurn) {
    MonsterManager& monster = Far();
    Advance(0.2f);
    const glm::vec3 forward = engine::Camera::Main()->gameObject().transform().Forward();
    // A dot product above 0.999 means the two directions are within about 2.6 degrees. The second
    // check shows that the monster itself faces elsewhere, so the bar does not pass merely by
    // sharing its turn.
    EXPECT_GT(glm::dot(monster.HealthBar->transform().Forward(), forward), 0.999f);
    EXPECT_LT(glm::dot(monster.transform().Forward(), forward), 0.999f);
}

TEST_F(MonsterTest, PathDisplayFollowsTheAgentsCorners) {
    auto& object = Current().CreateObject("Debugged");
    auto& agent = object.AddComponent<engine::NavMeshAgent>();
    agent.updatePosition = false;
    auto& line = object.AddComponent<engine::LineRenderer>();
    object.AddComponent<NavigationDebugger>().SetAgent(&agent);
    Advance(1.0f / 60.0f);
    // Without a destination there is no path to draw, so the line stays hidden.
    EXPECT_FALSE(line.enabled);
    agent.SetDestination({5.0f, 0.0f, 5.0f});
    Advance(1.0f / 60.0f);
    EXPECT_TRUE(line.enabled);
    EXPECT_EQ(line.points, agent.PathCorners());
}

} // namespace
