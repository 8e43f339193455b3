/*
 * Checks how the loot of a run reaches the player through the hub's chest. EnterAfterRun fills the
 * static GameManager::LootedInventory and only then enters the hub, where the chest shows if
 * something was found. A tap starts the opening, which adds the quantities to the player's
 * inventory, saves the record and shows the loot view. Until then the loot lives only in that
 * static list, so quitting or starting another run loses it. Several tests count from the 20 coins
 * a new record holds.
 */
#include "HubFixture.h"

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/RecordingAudioOutput.h"
#include "engine/SceneManager.h"
#include "hub/chestLoot.h"
#include "hub/shopManagerUI.h"
#include "scenes/SceneRegistry.h"

#include <array>

using namespace Assets::Scriptts::Models;

class LootChest : public HubFixture {
protected:
    // As a run leaves it: a fresh looted inventory with these quantities, ids 0 to 6.
    void EnterAfterRun(std::array<int, 7> loot, const std::function<void(PlayerRecord&)>& prepare = {}) {
        // Must come before EnterHub, since the chest is already shown or hidden when that returns.
        // Building a new list also drops quantities left by an earlier entry.
        GameManager::LootedInventory = GameManager::InitializeLootedInventory();
        for (int id = 0; id < 7; ++id) {
            GameManager::LootedInventory[id].Quantity = loot[static_cast<std::size_t>(id)];
        }
        EnterHub(prepare);
    }
    // Labels are reached by position: child 2 of a row holds the item name and child 3 the
    // quantity. Reordering a row's children breaks these reads.
    std::string RowText(int id, std::size_t child) {
        return Object("LootRow" + std::to_string(id)).GetChild(child)->GetComponent<engine::Label>()->text;
    }
    glm::vec4 QuantityColour(int id) {
        return Object("LootRow" + std::to_string(id)).GetChild(3)->GetComponent<engine::Label>()->color;
    }
    // The tap only starts the opening. One second is enough for the loot to be credited and the
    // view to appear, which the callers rely on.
    void OpenChest() {
        Tap("Chest");
        Seconds(1.0f);
    }
};

TEST_F(LootChest, NoLootNoChest) {
    EnterAfterRun({0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(Visible("Chest"));
    EXPECT_FALSE(Visible("LootView"));
}

TEST_F(LootChest, ACoinsOnlyRunListsEveryRowAndMarksOnlyTheCoins) {
    EnterAfterRun({250, 0, 0, 0, 0, 0, 0}, [](PlayerRecord& p) { p.SelectedLanguage = Culture::English; });
    ASSERT_TRUE(Visible("Chest"));
    OpenChest();
    ASSERT_TRUE(Visible("LootView"));
    EXPECT_EQ(RowText(0, 2), "Bone Coin.");
    EXPECT_EQ(RowText(0, 3), "250");
    EXPECT_EQ(RowText(6, 2), "Dead Eye.");
    EXPECT_EQ(RowText(6, 3), "0");
    // Pure green marks a row with something found; the six rows at 0 must have another colour.
    EXPECT_EQ(QuantityColour(0), glm::vec4(0, 1, 0, 1));
    for (int id = 1; id < 7; ++id) {
        EXPECT_NE(QuantityColour(id), glm::vec4(0, 1, 0, 1)) << id;
    }
    // 20 starting coins plus 250 from the chest make 270, both in memory and in the save.
    EXPECT_EQ(Owned(ItemTypes::SpecialCoins), 270);
    EXPECT_EQ(ReadSave().player->SpecialCoins(), 270);
}

TEST_F(LootChest, OpeningCreditsTheLootOnceAndUpdatesTheLabAtOnce) {
    EnterAfterRun({0, 4, 1, 2, 3, 0, 5});
    // The lab is shown once and left before the chest opens, so its count labels have to be
    // updated by the opening itself and not by the next visit.
    Visit("AlchemyTable");
    Click("BtnBack");
    Seconds(1.2f);
    OpenChest();
    // The loot view covers the chest's middle; an edge of it can still be tapped.
    Get<chestLoot>("Chest").OnTap();
    // Twice the time one opening needs, so a second credit would have landed by now and made the 4
    // gems 8.
    Seconds(2.0f);
    EXPECT_EQ(Owned(ItemTypes::LuminicGem), 4) << "a second tap plays no second opening";
    EXPECT_EQ(Owned(ItemTypes::DeadEye), 5);
    EXPECT_EQ(Object("LuminicGems").Find("count")->GetComponent<engine::Label>()->text, "4");
    EXPECT_EQ(Object("DeadEyes").Find("count")->GetComponent<engine::Label>()->text, "5");
    const auto saved = ReadSave();
    EXPECT_EQ(saved.player->Inventory[static_cast<int>(ItemTypes::ElementalRock)].Quantity, 2);

    Click("BtnCloseLoot");
    EXPECT_FALSE(Visible("LootView"));
    EXPECT_FALSE(Visible("Chest"));
}

TEST_F(LootChest, TheLidSwingsUpAndTheOpeningCallsBackOncePerVisit) {
    EnterAfterRun({0, 0, 0, 0, 0, 0, 2});
    int opened = 0;
    Object("Chest").RegisterOperation(
        "ChestOpened", [&opened] { ++opened; }, nullptr);
    OpenChest();
    const engine::Transform& lid = Object("Lid").transform();
    // Takes a point 0.6 in front of the lid's pivot into world space. Without any rotation it
    // would lie level with the pivot; in an unscaled lid a rise of 0.5 over 0.6 needs a swing of
    // more than 56 degrees.
    const glm::vec3 lidFront = lid.TransformPoint({0.0f, 0.0f, -0.6f});
    EXPECT_GT(lidFront.y, lid.Position().y + 0.5f) << "the front edge of the lid is up";
    Get<chestLoot>("Chest").OnTap();
    Seconds(2.0f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Owned(ItemTypes::DeadEye), 2);
}

TEST_F(LootChest, ATapWhileTheShopIsOpenDoesNothingAndOnceItIsClosedOpensWithItsSound) {
    auto audio = std::make_shared<engine::RecordingAudioOutput>();
    // The audio output is shared by the whole process, so the old one is kept and put back at the
    // end. An ASSERT that left the test in between would skip that and leave the recorder
    // installed.
    const auto previous = engine::Audio::SetOutput(audio);
    EnterAfterRun({10, 0, 0, 0, 0, 0, 0});
    Click("BtnShop");
    // Drops what entering the hub and opening the shop may have recorded, so the empty list
    // checked below speaks for the blocked tap alone.
    audio->Clear();
    // Calling OnTap directly skips the pointer, so the refusal has to come from the chest and not
    // from the overlay lying above it.
    Get<chestLoot>("Chest").OnTap();
    Seconds(1.5f);
    EXPECT_EQ(Get<engine::Animator>("Chest").CurrentState(), "Closed");
    EXPECT_FALSE(Visible("LootView"));
    EXPECT_EQ(Owned(ItemTypes::SpecialCoins), 20);
    EXPECT_TRUE(audio->Calls().empty()) << "no sound either";

    Get<shopManagerUI>("UI").SwapShopState();
    Get<chestLoot>("Chest").OnTap();
    EXPECT_EQ(audio->PlayedClips(), std::vector<std::string>{"ChestOpen"});
    Seconds(1.0f);
    EXPECT_EQ(Owned(ItemTypes::SpecialCoins), 30);
    engine::Audio::SetOutput(previous);
}

TEST_F(LootChest, QuittingBeforeOpeningLosesTheLootAndAfterOpeningKeepsIt) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "opened" : "not opened");
        // Both passes run inside one test, so scenes, static state and the save file are cleared
        // by hand. Otherwise the second pass would start from what the first one left, including
        // the file written by its exit.
        engine::SceneManager::Reset();
        GameManager::ResetForTests();
        RegisterScenes();
        std::filesystem::remove(SavePath());
        EnterAfterRun({0, 6, 0, 0, 0, 0, 0});
        if (open) {
            OpenChest();
            Click("BtnCloseLoot");
        }
        // Exit saves the player's record. The 6 gems are in it only if the chest was opened, hence
        // 6 or 0 after the relaunch.
        Click("BtnSettings");
        Click("BtnExit");
        ASSERT_TRUE(engine::Application::QuitRequested());

        // The next launch: fresh game state, the same folder.
        engine::SceneManager::Reset();
        GameManager::ResetForTests();
        RegisterScenes();
        // The save file was not removed this time, so the gems of the opened pass have to be read
        // back from it.
        EnterHubFresh();
        EXPECT_EQ(Owned(ItemTypes::LuminicGem), open ? 6 : 0);
        EXPECT_FALSE(Visible("Chest"));
        // The request is static and outlasts the pass; left set, it would satisfy the next pass's
        // ASSERT even if its exit did nothing.
        engine::Application::ClearQuitRequest();
    }
}

TEST_F(LootChest, TheShopShowsChestCoinsOnlyAfterItsNextPurchase) {
    EnterAfterRun({100, 0, 0, 0, 0, 0, 0});
    Click("BtnShop");
    Click("TabHealthPotions");
    EXPECT_FALSE(Get<engine::Button>("BtnHp10").interactable) << "20 coins";
    Click("BtnShop");
    // The player now owns 20 + 100 = 120 coins, enough for the pack of ten at 40, yet the shop
    // goes on showing its old text and button state.
    OpenChest();
    Click("BtnCloseLoot");
    Click("BtnShop");
    EXPECT_EQ(Text("PlayerSpecialCoins"), "20");
    EXPECT_FALSE(Get<engine::Button>("BtnHp10").interactable) << "the chosen panel is not refreshed";
    // One potion costs 5, so 120 becomes 115. The purchase refreshes both the coin text and the
    // buttons of the chosen panel, which enables the pack.
    Click("BtnHp1");
    EXPECT_EQ(Text("PlayerSpecialCoins"), "115");
    EXPECT_TRUE(Get<engine::Button>("BtnHp10").interactable);
}

TEST_F(LootChest, LootLeftInTheChestIsLostWithTheNextRun) {
    EnterAfterRun({5, 1, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Visible("Chest"));
    Visit("CryptMap");
    Click("Cript0");
    Click("BtnStartRun");
    Seconds(1.2f);
    Frames(3);
    EXPECT_FALSE(Visible("Chest")) << "the stub run found nothing";
    // Still the starting 20: the 5 coins in the unopened chest were not added.
    EXPECT_EQ(Owned(ItemTypes::SpecialCoins), 20);
}

TEST_F(LootChest, LootLandsOnTopOfAFullInventory) {
    EnterAfterRun({3, 1, 1, 1, 1, 1, 1}, [](PlayerRecord& p) {
        // Fills each inventory row, potions included, so the sums below show that the chest adds
        // to large amounts without a cap: 1000000 + 3 coins give 1000003.
        for (ItemDrop& row : p.Inventory) {
            row.Quantity = 1000000;
        }
    });
    OpenChest();
    EXPECT_EQ(Owned(ItemTypes::SpecialCoins), 1000003);
    EXPECT_EQ(Owned(ItemTypes::DeadEye), 1000001);
    EXPECT_EQ(Owned(ItemTypes::HealthPotion), 1000000) << "potions never come through the chest";
    EXPECT_EQ(Object("BoneParts").Find("count")->GetComponent<engine::Label>()->text, "1000001");
}
