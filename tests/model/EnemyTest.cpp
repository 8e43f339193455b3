/*
 * Checks how monsters get their values and what loot they drop. An Enemy takes its health and
 * damage scaled to the loaded player, a serial number from GameManager::MonstersCounter, and a
 * loot list whose rows belong to GameManager. GetLoot walks that list in order, drawing a chance
 * for each item and a quantity only on a hit. Most loot tests queue the draws in the scripted
 * random source, so the order of the lists and of the draws is part of what is fixed here.
 */
#include "ModelFixture.h"

namespace Assets::Scriptts::Models::Testing {
namespace {

using M = MonsterTypes;
using I = ItemTypes;

class EnemyTest : public ModelTest {
protected:
    // The base SetUp has to run first: the status is computed for the player it leaves in
    // GameManager.
    void SetUp() override {
        ModelTest::SetUp();
        GameManager::SetPlayerStatus();
    }
    // Inventory is an optional and is dereferenced unchecked, so pass only kinds that have a loot
    // list.
    std::vector<I> LootKinds(const Enemy& e) {
        std::vector<I> kinds;
        for (const auto& item : *e.Inventory) {
            kinds.push_back(item->Id);
        }
        return kinds;
    }
};

TEST_F(EnemyTest, KindsScaledToALevelOnePlayer) {
    struct Case {
        M type;
        int health;
        int damage;
        int experience;
        float speed;
        std::vector<I> loot;
    };
    const std::vector<I> undead{I::BonePart, I::DeadEye, I::ElementalRock, I::SpectralRock,
                                I::SpectralFeather};
    const std::vector<I> knight{I::SpecialCoins, I::BonePart, I::LuminicGem, I::SpectralFeather, I::DeadEye};
    const std::vector<I> brute{I::SpecialCoins, I::BonePart, I::LuminicGem, I::DeadEye, I::SpectralFeather};
    const Case cases[] = {
        {M::UndeadShield, 35, 6, 70, 1.2f, undead},
        {M::UndeadNormal, 14, 14, 50, 1.3f, undead},
        {M::SkeletonKnightNormal, 28, 17, 50, 1.5f, knight},
        {M::SkeletonKnightShield, 49, 8, 80, 1.4f, knight},
        {M::SkeletonKnight2Hands, 35, 25, 85, 1.5f, {I::SpecialCoins, I::DeadEye, I::LuminicGem}},
        {M::Ghoul, 105, 34, 95, 1.8f, brute},
        {M::Dragonide, 154, 102, 200, 1.6f, brute},
    };
    for (const auto& c : cases) {
        const Enemy e(c.type);
        EXPECT_EQ(e.InitialHealth, c.health) << ToString(c.type);
        EXPECT_EQ(e.CurrentHealth, c.health) << ToString(c.type);
        EXPECT_EQ(e.Damage, c.damage) << ToString(c.type);
        EXPECT_EQ(e.Experience, c.experience) << ToString(c.type);
        // Compared without tolerance, so the stored speed must be the same float as the literal in
        // the table.
        EXPECT_EQ(e.SpeedMovement, c.speed) << ToString(c.type);
        // Order counts as well as content, because the loot is rolled in this order.
        EXPECT_EQ(LootKinds(e), c.loot) << ToString(c.type);
    }
    const Enemy two(M::SkeletonKnight2Hands);
    EXPECT_TRUE(two.Is2Hands);
    EXPECT_FALSE(two.HaveShield);
    EXPECT_FLOAT_EQ(two.Range, 1.5f);
    EXPECT_TRUE(Enemy(M::Dragonide).HaveShield);
}

TEST_F(EnemyTest, SerialNumbersAndSharedLootRows) {
    // The counter is static and counts each constructed monster, so it is set to 0 to make the ids
    // predictable. The three below are built from left to right and take 0, 1 and 2.
    GameManager::MonstersCounter = 0;
    const Enemy a(M::Ghoul), b(M::Ghoul), c(M::UndeadNormal);
    EXPECT_EQ(a.Id, 0);
    EXPECT_EQ(b.Id, 1);
    EXPECT_EQ(c.Id, 2);
    EXPECT_EQ(GameManager::MonstersCounter, 3);
    for (std::size_t i = 0; i < a.Inventory->size(); ++i) {
        EXPECT_EQ((*a.Inventory)[i].get(), (*b.Inventory)[i].get()) << "rows are shared, not copied";
        // Compares addresses: a row is the very item GameManager holds, so changing it through one
        // monster changes it for the others.
        EXPECT_EQ((*a.Inventory)[i].get(), GameManager::FindItem((*a.Inventory)[i]->Id).get());
    }
}

TEST_F(EnemyTest, AKindOutsideTheTableKeepsZerosAndCannotRollLoot) {
    // An unknown kind can be built without an error. Its loot list is absent, not empty, and
    // GetLoot is the call that reports this.
    const Enemy odd(static_cast<M>(7));
    EXPECT_EQ(odd.InitialHealth, 0);
    EXPECT_EQ(odd.Damage, 0);
    EXPECT_FALSE(odd.Inventory.has_value());
    EXPECT_EQ(LookupMessage([&] { (void)odd.GetLoot(); }), "monster kind 7 has no loot list");
}

TEST_F(EnemyTest, ScalingNeedsAPlayer) {
    GameManager::Player.reset();
    // The error comes from the constructor, since scaling happens while the monster is built.
    EXPECT_EQ(LookupMessage([] { Enemy e(M::Ghoul); }), "no player loaded to scale a monster to");
}

TEST_F(EnemyTest, LootRollsEachItemInOrderFloatThenIntOnlyWhenItDrops) {
    const Enemy knight(
        M::SkeletonKnightNormal); // SpecialCoins, BonePart, LuminicGem, SpectralFeather, DeadEye
    // Starts the record at the loot rolls, so that index 0 in the comparison below is the first
    // chance drawn.
    random->calls.clear();
    random->QueueFloat(12.5f); // coins drop at exactly their chance
    random->QueueInt(9);
    // An item drops if the roll is at or below its chance, so 12.5 still wins the coins while
    // 52.01 loses the bone part. A lost roll draws no quantity, which is why no integer is queued
    // after it.
    random->QueueFloat(52.01f); // bone part just misses
    random->QueueFloat(1.0f);   // gem
    random->QueueInt(5);
    random->QueueFloat(100.0f); // feather misses
    random->QueueFloat(62.0f);  // eye
    random->QueueInt(3);
    const auto loot = knight.GetLoot();
    ASSERT_EQ(loot.Count(), 3);
    EXPECT_EQ(loot[0], ItemDrop(I::SpecialCoins, 9));
    EXPECT_EQ(loot[1], ItemDrop(I::LuminicGem, 5));
    EXPECT_EQ(loot[2], ItemDrop(I::DeadEye, 3));

    struct Expected {
        bool isFloat;
        float min;
        float max;
    };
    // Five chances and three quantities make eight draws. The upper bound of an integer draw is
    // left out, so 1 to 10 yields 1 to 9 coins.
    const Expected order[] = {{true, 1, 100}, {false, 1, 10}, {true, 1, 100}, {true, 1, 100},
                              {false, 1, 6},  {true, 1, 100}, {true, 1, 100}, {false, 1, 4}};
    ASSERT_EQ(random->calls.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(random->calls[i].IsFloat, order[i].isFloat) << "draw " << i;
        EXPECT_EQ(random->calls[i].Min, order[i].min) << "draw " << i;
        EXPECT_EQ(random->calls[i].Max, order[i].max) << "draw " << i;
    }
}

TEST_F(EnemyTest, SpectralRockDrawsFromARangeHoldingOnlyOne) {
    const Enemy undead(M::UndeadNormal); // BonePart, DeadEye, ElementalRock, SpectralRock, SpectralFeather
    // Misses for the three items listed before the spectral rock, so the 26 queued next becomes
    // its chance roll.
    for (float miss : {100.0f, 100.0f, 100.0f}) {
        random->QueueFloat(miss);
    }
    random->QueueFloat(26.0f);
    random->QueueInt(1);
    random->QueueFloat(100.0f);
    // Empties only the list of recorded calls; the queued rolls stay and are used by GetLoot.
    random->calls.clear();
    const auto loot = undead.GetLoot();
    ASSERT_EQ(loot.Count(), 1);
    EXPECT_EQ(loot[0], ItemDrop(I::SpectralRock, 1));
    ASSERT_EQ(random->calls.size(), 6u);
    // Draws 0 to 3 are the chances up to the spectral rock, so its quantity is draw 4. With 2 left
    // out, the range from 1 to 2 can give only 1.
    EXPECT_FALSE(random->calls[4].IsFloat);
    EXPECT_EQ(random->calls[4].Min, 1.0f);
    EXPECT_EQ(random->calls[4].Max, 2.0f);
}

TEST_F(EnemyTest, ExtraDropAddsATruncatedShare) {
    struct Case {
        int collector;
        bool master;
        int q;
        int quantity;
    };
    // ExtraDrop 0.2 per level, doubled by the master alchemist.
    const Case cases[] = {{0, false, 3, 3}, {1, false, 4, 4}, {1, false, 5, 6},
                          {3, false, 3, 4}, {3, true, 3, 6},  {2, true, 9, 16}};
    // The extra share is cut to a whole number before it is added. One level and 4 items give 0.8,
    // so 4 stays; 5 items give 1, so 6. Three levels doubled make 1.2, and 3 items then gain 3.6,
    // cut to 3, for 6 in all.
    for (const auto& c : cases) {
        SetTalent(TalentsTypes::ExpertCollector, c.collector);
        // Written in both cases, because the talents of the previous case are still set on the
        // player.
        SetTalent(TalentsTypes::MasterAlchemist, c.master ? 1 : 0);
        const Enemy two(M::SkeletonKnight2Hands); // SpecialCoins, DeadEye, LuminicGem
        // The lowest roll makes the coins drop, and the two 100s below make the other items miss,
        // so a single row is left to check.
        random->QueueFloat(1.0f);
        random->QueueInt(c.q);
        random->QueueFloat(100.0f);
        random->QueueFloat(100.0f);
        const auto loot = two.GetLoot();
        ASSERT_EQ(loot.Count(), 1);
        EXPECT_EQ(loot[0].Quantity, c.quantity) << "EC " << c.collector << " MA " << c.master << " q " << c.q;
    }
}

TEST_F(EnemyTest, SeededQuantitiesStayInTheirRanges) {
    // A fixed seed with nothing queued, so the rolls are generated but do not differ from run to
    // run.
    platform::Random::SetSource(std::make_shared<platform::ScriptedRandomSource>(7));
    struct Range {
        // Starting values lie outside the expected ranges, so the first drop replaces both. An
        // item that did not drop at all would keep 1000 and 0 and fail below.
        int low = 1000;
        int high = 0;
    };
    std::map<I, Range> seen;
    // Between them, these two kinds carry all seven loot items.
    for (M type : {M::UndeadNormal, M::SkeletonKnightNormal}) {
        const Enemy e(type);
        for (int i = 0; i < 3000; ++i) {
            for (const auto& drop : e.GetLoot()) {
                auto& r = seen[drop.Id];
                r.low = std::min(r.low, drop.Quantity);
                r.high = std::max(r.high, drop.Quantity);
            }
        }
    }
    const std::map<I, std::pair<int, int>> expected{{I::SpecialCoins, {1, 9}}, {I::LuminicGem, {1, 5}},
                                                    {I::SpectralRock, {1, 1}}, {I::ElementalRock, {1, 2}},
                                                    {I::BonePart, {1, 3}},     {I::SpectralFeather, {1, 4}},
                                                    {I::DeadEye, {1, 3}}};
    for (const auto& [id, range] : expected) {
        // Both ends must be met exactly, so each extreme has to turn up at least once. That is why
        // there are 3000 rolls per kind: coins drop in roughly one roll out of nine, and a 9 is
        // only one of their nine quantities.
        EXPECT_EQ(seen[id].low, range.first) << ToString(id);
        EXPECT_EQ(seen[id].high, range.second) << ToString(id);
    }
}

} // namespace
} // namespace Assets::Scriptts::Models::Testing
