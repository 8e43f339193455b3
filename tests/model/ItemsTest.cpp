/*
 * Tests the item table, the player's inventory rows and the looted inventory. The item table is
 * built once and then shared by pointer, whereas each looted inventory is a new list. Inventory
 * changes look up a row by item id and alter its quantity, without adding a missing row. The
 * fixture supplies both the tables and a new player with ten rows.
 */
#include "ModelFixture.h"

namespace Assets::Scriptts::Models::Testing {
namespace {

using I = ItemTypes;

class ItemsTest : public ModelTest {};

// Compares the table with the expected rows by position, so order matters as well as content. The
// nine rows cover the item values 0 to 8, which leaves TalentPoint, value 9, without a row.
TEST_F(ItemsTest, ItemTableRows) {
    struct Row {
        I id;
        float drop;
        int maxDrop;
        int exp;
        std::vector<std::pair<I, int>> materials;
        const char* englishName;
    };
    const Row rows[] = {
        {I::SpecialCoins, 12.5f, 10, 0, {}, "Bone Coin."},
        {I::LuminicGem, 64.6f, 6, 0, {}, "Luminic Gem."},
        {I::SpectralRock, 26.0f, 2, 0, {{I::LuminicGem, 1}}, "Spectral Rock."},
        {I::ElementalRock, 22.0f, 3, 0, {{I::LuminicGem, 1}}, "Elemental Rock."},
        {I::BonePart, 52.0f, 4, 0, {}, "Bone Part."},
        {I::SpectralFeather, 56.0f, 5, 0, {}, "Specral Feather."},
        {I::DeadEye, 62.0f, 4, 0, {}, "Dead Eye."},
        {I::HealthPotion, 0.0f, 0, 10, {{I::ElementalRock, 1}, {I::BonePart, 4}, {I::DeadEye, 3}}, nullptr},
        {I::ManaPotion,
         0.0f,
         0,
         15,
         {{I::SpectralRock, 1}, {I::SpectralFeather, 5}, {I::DeadEye, 2}},
         nullptr},
    };
    // Set before any name is read, because the expected names are the English ones.
    player().SelectedLanguage = Culture::English;
    const auto& items = *GameManager::Items;
    ASSERT_EQ(items.size(), 9u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = *items[i];
        const Row& row = rows[i];
        EXPECT_EQ(item.Id, row.id);
        EXPECT_EQ(item.DropProbability, row.drop) << ToString(row.id);
        EXPECT_EQ(item.MaxDrop, row.maxDrop) << ToString(row.id);
        EXPECT_EQ(item.CraftExperienceGiven, row.exp) << ToString(row.id);
        EXPECT_FALSE(item.ShowInStore);
        // An item without a recipe must hold no value at all, not an empty list. An empty
        // materials entry in the expected row stands for that.
        ASSERT_EQ(item.CraftMaterials.has_value(), !row.materials.empty()) << ToString(row.id);
        if (item.CraftMaterials) {
            std::vector<std::pair<I, int>> materials(item.CraftMaterials->begin(),
                                                     item.CraftMaterials->end());
            EXPECT_EQ(materials, row.materials) << ToString(row.id);
        }
        if (row.englishName) {
            EXPECT_EQ(item.Name(), row.englishName);
            EXPECT_FALSE(item.Description().empty());
        } else {
            EXPECT_THROW((void)item.Name(), LookupError) << "potions have no text";
        }
    }
}

TEST_F(ItemsTest, TablesAreBuiltOnceAndShared) {
    const auto before = GameManager::Items.get();
    // Calling the builder while a table exists must hand back that same table, because other code
    // may hold pointers to its items.
    EXPECT_EQ(GameManager::SetItemsDatabase().get(), before);
    GameManager::Startup();
    EXPECT_EQ(GameManager::Items.get(), before) << "a second start-up does nothing";
    EXPECT_EQ(GameManager::FindItem(I::DeadEye).get(), (*GameManager::Items)[6].get());
    EXPECT_EQ(LookupMessage([] { (void)GameManager::FindItem(I::TalentPoint); }),
              "no item table row for item TalentPoint");
}

TEST_F(ItemsTest, InventoryRowsAndTheirTwoOperations) {
    auto& inv = player().Inventory;
    ASSERT_EQ(inv.Count(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(int(inv[i].Id), i);
    }
    // Ten rows fit a list that grows from 4 to 8 to 16 and counts one version step per added row.
    EXPECT_EQ(inv.Capacity, 16);
    EXPECT_EQ(inv.Version, 10);

    player().SetValueItemInventory(I::SpecialCoins, 3);
    // 3 minus 5 leaves -2, as a quantity is not stopped at zero.
    player().UpdateItemInventory(I::SpecialCoins, -5);
    EXPECT_EQ(player().SpecialCoins(), -2) << "nothing bounds a quantity";
    player().SetValueItemInventory(I::HealthPotion, 0);
    EXPECT_EQ(player().CurrentHealthPotions(), 0);
    EXPECT_EQ(inv.Count(), 10) << "rows stay";
    player().UpdateItemInventory(I::TalentPoint, 2);
    EXPECT_EQ(player().TalentsPointsAvailables(), 2);
}

TEST_F(ItemsTest, HugeQuantitiesWrapLikeThePlatformsIntsInsteadOfOverflowing) {
    // An edited save can hold any count; the sanitizer build catches a signed overflow here.
    player().SetValueItemInventory(I::SpecialCoins, 2147483647);
    player().UpdateItemInventory(I::SpecialCoins, 250);
    // 2147483647 + 250 is 2147483897, and taking off 2 to the power 32 gives -2147483399.
    EXPECT_EQ(player().SpecialCoins(), -2147483399);
    player().CurrentExp = 2147483600;
    player().UpdateExp(100);
    // 2147483600 + 100 wraps to -2147483596. That is below the 100 experience needed at level 1,
    // so the level stays.
    EXPECT_EQ(player().CurrentExp, -2147483596) << "wrapped, so no level either";
    EXPECT_EQ(player().Level, 1);
}

TEST_F(ItemsTest, MissingRowFailsAndChangesNothing) {
    // A blank player starts without rows, so after this single Add every other item id is missing.
    // InitializeInventory fills an empty list only, which keeps it so.
    Player p{Player::Blank{}};
    p.Inventory.Add(ItemDrop(I::SpecialCoins, 7));
    p.InitializeInventory();
    ASSERT_EQ(p.Inventory.Count(), 1) << "a list holding rows is left alone";
    EXPECT_EQ(LookupMessage([&] { p.UpdateItemInventory(I::TalentPoint, 1); }),
              "no inventory row for item TalentPoint");
    EXPECT_EQ(LookupMessage([&] { p.SetValueItemInventory(I::ManaPotion, 1); }),
              "no inventory row for item ManaPotion");
    EXPECT_EQ(p.Inventory.Count(), 1);
    EXPECT_EQ(p.Inventory[0].Quantity, 7);
}

TEST_F(ItemsTest, LootedInventoryIsFreshOnEveryCall) {
    auto first = GameManager::InitializeLootedInventory();
    ASSERT_EQ(first.Count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(first[i], ItemDrop(static_cast<I>(i), 0));
    }
    // Altering the first list must not show in the second, so the two may not share rows.
    first[0].Quantity = 5;
    auto second = GameManager::InitializeLootedInventory();
    EXPECT_EQ(second[0].Quantity, 0);
    EXPECT_EQ(GameManager::LootedInventory, second) << "start-up stored an empty one";
}

} // namespace
} // namespace Assets::Scriptts::Models::Testing
