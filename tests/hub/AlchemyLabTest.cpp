/*
 * Plays the hub's alchemy table and checks the quantities, the inventory, the experience and the
 * save that follow. A test stocks the player's record while entering the hub, chooses a menu and
 * then an item, sets a quantity and crafts; the choice has to come first because it decides the
 * recipe and so the maximum. Some steps call the lab directly, where a button is off or too slow
 * to click a thousand times. Tests with extra units replace the global random source, which
 * TearDown puts back.
 */
#include "HubFixture.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "hub/alchemyLabUI.h"
#include "platform/Random.h"
#include "platform/ScriptedRandomSource.h"

#include <memory>

using namespace Assets::Scriptts::Models;

class AlchemyLab : public HubFixture {
protected:
    // The stock is written to the record as the hub is entered, before the panel opens. A failed
    // assertion here leaves this helper but not the calling test.
    void Open(const std::function<void(PlayerRecord&)>& stock) {
        EnterHub(stock);
        Visit("AlchemyTable");
        ASSERT_TRUE(Visible("AlchemyPanel"));
    }
    // The order matters: an item's button is hidden until its menu has been clicked.
    void Choose(const char* menu, const char* choice) {
        Click(menu);
        Click(choice);
    }
    alchemyLabUI& Lab() { return Get<alchemyLabUI>("UI"); }
    bool Interactable(const std::string& name) { return Get<engine::Button>(name).interactable; }
    std::string Count(const std::string& row) {
        // The row must have a child named "count" with a label, since nothing here checks for
        // null.
        return Object(row).Find("count")->GetComponent<engine::Label>()->text;
    }
    glm::vec4 CountColour(const std::string& row) {
        return Object(row).Find("count")->GetComponent<engine::Label>()->color;
    }
    // The draws are handed out in the order given. Call this once per test: a second call would
    // store the first script as the source to restore.
    void UseScriptedRandom(std::initializer_list<int> draws) {
        auto source = std::make_shared<platform::ScriptedRandomSource>();
        for (int draw : draws) {
            source->QueueInt(draw);
        }
        previous = platform::Random::SetSource(source);
    }
    void TearDown() override {
        // The source is shared by the whole process, so a script left in place would feed later
        // tests. It is null when the test replaced nothing.
        if (previous) {
            platform::Random::SetSource(previous);
        }
        HubFixture::TearDown();
    }
    std::shared_ptr<platform::RandomSource> previous;
};

TEST_F(AlchemyLab, StartsWithNothingChosenAndEveryQuantityButtonOff) {
    Open([](PlayerRecord& p) { p.SetValueItemInventory(ItemTypes::LuminicGem, 4); });
    EXPECT_FALSE(Visible("CraftHealthPotion"));
    EXPECT_FALSE(Visible("CraftElementalRock"));
    EXPECT_FALSE(Interactable("AddQuantity"));
    EXPECT_FALSE(Interactable("RestQuantity"));
    EXPECT_FALSE(Interactable("MaxQuantity"));
    EXPECT_EQ(Count("LuminicGems"), "4");
    // A new player owns one health potion and three mana potions; the totals in later tests start
    // from these.
    EXPECT_EQ(Count("HealthPotions"), "1");
    EXPECT_EQ(Count("ManaPotions"), "3");
    Click("BtnRocksMenu");
    EXPECT_TRUE(Visible("CraftElementalRock"));
    EXPECT_FALSE(Visible("CraftHealthPotion"));
    Click("BtnPotionsMenu");
    EXPECT_FALSE(Visible("CraftElementalRock"));
    EXPECT_TRUE(Visible("CraftManaPotion"));
}

TEST_F(AlchemyLab, WithNoIngredientsTheMaximumIsZeroAndNothingCrafts) {
    Open({});
    Choose("BtnPotionsMenu", "CraftHealthPotion");
    EXPECT_EQ(Lab().maxCraftable, 0);
    EXPECT_FALSE(Interactable("AddQuantity"));
    // Unlike the add button, these two stay on at a maximum of zero, so clicking them must leave
    // the quantity at 0.
    EXPECT_TRUE(Interactable("RestQuantity"));
    EXPECT_TRUE(Interactable("MaxQuantity"));
    Click("RestQuantity");
    Click("MaxQuantity");
    EXPECT_EQ(Text("CurrentCraftQuantity"), "0");
    // Called directly, to show that the lab itself refuses an empty craft.
    Lab().CraftSelectedItem();
    EXPECT_EQ(Owned(ItemTypes::HealthPotion), 1);
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "crafting nothing saves nothing";
}

TEST_F(AlchemyLab, TheRecipeLimitsTheMaximumAndMarksItsIngredients) {
    Open([](PlayerRecord& p) {
        p.SetValueItemInventory(ItemTypes::ElementalRock, 7);
        p.SetValueItemInventory(ItemTypes::BonePart, 9);
        p.SetValueItemInventory(ItemTypes::DeadEye, 10);
    });
    Choose("BtnPotionsMenu", "CraftHealthPotion");
    // A health potion takes 1 elemental rock, 4 bone parts and 3 dead eyes. The stock of 7, 9 and
    // 10 is enough for 7, 2 and 3 potions, and the smallest number counts.
    EXPECT_EQ(Lab().maxCraftable, 2);
    EXPECT_EQ(Get<engine::Image>("SelectedCraft").picture, engine::PictureId::HealthPotion);
    EXPECT_EQ(Get<engine::Image>("MainIngredient").picture, engine::PictureId::DeadEye);
    EXPECT_EQ(Get<engine::Image>("IngredientA").picture, engine::PictureId::ElementalRock);
    EXPECT_EQ(Get<engine::Image>("IngredientB").picture, engine::PictureId::BonePart);
    const glm::vec4 green{0, 1, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(CountColour("ElementalRocks"), green);
    EXPECT_EQ(CountColour("BoneParts"), green);
    EXPECT_EQ(CountColour("DeadEyes"), green);
    // The gems are not part of this recipe, so they keep the neutral colour.
    EXPECT_EQ(CountColour("LuminicGems"), grey);

    Click("AddQuantity");
    Click("AddQuantity");
    EXPECT_EQ(Text("CurrentCraftQuantity"), "2");
    EXPECT_FALSE(Interactable("AddQuantity"));
    // Goes past the button, which is off at the maximum: the quantity falls from 2 to 1.
    Lab().ModifyQuantity(true);
    EXPECT_EQ(Text("CurrentCraftQuantity"), "1") << "an add at the maximum counts as a subtraction";
}

TEST_F(AlchemyLab, AddStopsAtNineHundredNinetyNineWhileTheMaximumButtonDoesNot) {
    Open([](PlayerRecord& p) { p.SetValueItemInventory(ItemTypes::LuminicGem, 1500); });
    Choose("BtnRocksMenu", "CraftSpectralRock");
    ASSERT_EQ(Lab().maxCraftable, 1500);
    // Starting at 0, the first 999 calls each add one and the last six change nothing. The button
    // stays on because 999 is still below the maximum of 1500.
    for (int i = 0; i < 1005; ++i) {
        Lab().ModifyQuantity(true);
    }
    EXPECT_EQ(Lab().selectedQuantity, 999);
    EXPECT_TRUE(Interactable("AddQuantity"));
    Click("MaxQuantity");
    EXPECT_EQ(Text("CurrentCraftQuantity"), "1500");
    // Off now, because the quantity equals the maximum.
    EXPECT_FALSE(Interactable("AddQuantity"));
}

TEST_F(AlchemyLab, CraftingPotionsUsesTheRecipeGivesExperienceAndSaves) {
    Open([](PlayerRecord& p) {
        p.SetValueItemInventory(ItemTypes::ElementalRock, 3);
        p.SetValueItemInventory(ItemTypes::BonePart, 12);
        p.SetValueItemInventory(ItemTypes::DeadEye, 9);
    });
    Choose("BtnPotionsMenu", "CraftHealthPotion");
    Click("MaxQuantity");
    Click("BtnCraft");
    // One potion to start with and three crafted, which use up 3 rocks, 12 bone parts and 9 dead
    // eyes.
    EXPECT_EQ(Owned(ItemTypes::HealthPotion), 4);
    EXPECT_EQ(Owned(ItemTypes::ElementalRock), 0);
    EXPECT_EQ(Owned(ItemTypes::BonePart), 0);
    EXPECT_EQ(Owned(ItemTypes::DeadEye), 0);
    // Ten experience for each health potion.
    EXPECT_EQ(Player().CurrentExp, 30);
    EXPECT_EQ(Count("HealthPotions"), "4");
    EXPECT_EQ(Count("DeadEyes"), "0");
    EXPECT_EQ(Text("CurrentCraftQuantity"), "0");
    EXPECT_EQ(Lab().maxCraftable, 0);
    EXPECT_EQ(Get<engine::Image>("SelectedCraft").picture, engine::PictureId::HealthPotion)
        << "the choice stays";
    // Read back from the file, so this proves the craft was written and not just changed in
    // memory.
    const auto saved = ReadSave();
    EXPECT_EQ(saved.player->CurrentHealthPotions(), 4);
    EXPECT_EQ(saved.player->CurrentExp, 30);
}

TEST_F(AlchemyLab, TheMasterAlchemistAddsAUnitForEachDrawOfThirtyOrLess) {
    Open([](PlayerRecord& p) {
        p.SetValueItemInventory(ItemTypes::LuminicGem, 3);
        // Talent 18 grants the extra units; at level 0 the draws would not matter. The lookup must
        // find it, as the result is used unchecked.
        p.Talents.FindFirst([](const TalentsPlayer& t) { return t.Id == 18; })->CurrentLevel = 1;
    });
    Choose("BtnRocksMenu", "CraftElementalRock");
    Click("MaxQuantity");
    // Set just before the craft, so that nothing earlier uses up the queue. There is one draw for
    // each of the three units: 30 and 1 succeed and 31 fails, which gives 3 + 2 = 5 rocks.
    UseScriptedRandom({30, 31, 1});
    Click("BtnCraft");
    EXPECT_EQ(Owned(ItemTypes::ElementalRock), 5);
    EXPECT_EQ(Owned(ItemTypes::LuminicGem), 0) << "extra units consume nothing";
    EXPECT_EQ(Player().CurrentExp, 0) << "rocks give no experience";
}

TEST_F(AlchemyLab, ExtraPotionsGiveExperienceToo) {
    Open([](PlayerRecord& p) {
        p.SetValueItemInventory(ItemTypes::SpectralRock, 2);
        p.SetValueItemInventory(ItemTypes::SpectralFeather, 10);
        p.SetValueItemInventory(ItemTypes::DeadEye, 4);
        p.Talents.FindFirst([](const TalentsPlayer& t) { return t.Id == 18; })->CurrentLevel = 1;
    });
    Choose("BtnPotionsMenu", "CraftManaPotion");
    Click("MaxQuantity");
    UseScriptedRandom({5, 5});
    Click("BtnCraft");
    // Two potions crafted and two extra, on top of the three owned.
    EXPECT_EQ(Owned(ItemTypes::ManaPotion), 3 + 4);
    // A mana potion gives 15 experience, and the extra ones count too: 4 * 15 = 60.
    EXPECT_EQ(Player().CurrentExp, 60);
}

TEST_F(AlchemyLab, AnUnknownChoiceShowsTheEmptyPictureAndKeepsThePreviousCraft) {
    Open([](PlayerRecord& p) { p.SetValueItemInventory(ItemTypes::LuminicGem, 2); });
    Choose("BtnRocksMenu", "CraftSpectralRock");
    // No item has this number. The picture changes, but the chosen item and its maximum of 2 stay
    // as they were.
    Lab().SelectCraft(9);
    EXPECT_EQ(Get<engine::Image>("SelectedCraft").picture, engine::PictureId::EmptySlot);
    EXPECT_EQ(Lab().selectedItemId, ItemTypes::SpectralRock);
    EXPECT_EQ(Lab().maxCraftable, 2);
}

TEST_F(AlchemyLab, AFullInventoryCraftsItsWholeMaximum) {
    Open([](PlayerRecord& p) {
        // Fills every row, the potions included, so the crafted ones are added to 100000.
        for (ItemDrop& row : p.Inventory) {
            row.Quantity = 100000;
        }
    });
    Choose("BtnPotionsMenu", "CraftManaPotion");
    // Five feathers a potion: 100000 / 5 = 20000.
    EXPECT_EQ(Lab().maxCraftable, 20000) << "the feathers run out first";
    Click("MaxQuantity");
    Click("BtnCraft");
    EXPECT_EQ(Owned(ItemTypes::ManaPotion), 120000);
    EXPECT_EQ(Owned(ItemTypes::SpectralFeather), 0);
    // Two dead eyes a potion use 40000 of the 100000.
    EXPECT_EQ(Owned(ItemTypes::DeadEye), 60000);
    EXPECT_EQ(Count("ManaPotions"), "120000");
}

TEST_F(AlchemyLab, ALevelUpFromCraftingShowsOnTheTalentsScreenOnlyWhenItIsRewritten) {
    Open([](PlayerRecord& p) {
        p.SetValueItemInventory(ItemTypes::ElementalRock, 10);
        p.SetValueItemInventory(ItemTypes::BonePart, 40);
        p.SetValueItemInventory(ItemTypes::DeadEye, 30);
    });
    Choose("BtnPotionsMenu", "CraftHealthPotion");
    Click("MaxQuantity");
    Click("BtnCraft");
    ASSERT_EQ(Player().Level, 2) << "100 experience from ten potions";
    EXPECT_EQ(Player().TalentsPointsAvailables(), 1);
    // The record already holds the new point, while the label keeps its old text because crafting
    // does not rewrite it.
    EXPECT_EQ(Text("TalentPoints"), "0");
    Click("BtnBack");
    EXPECT_TRUE(Visible("TalentsAvailables")) << "the return to the normal view sets the marker";
}
