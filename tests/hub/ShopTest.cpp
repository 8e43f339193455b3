/*
 * Checks the shop overlay: opening it, choosing a goods panel, and buying. A tab click selects the
 * panel and sets its buttons from the coins owned; a purchase then changes the inventory, saves,
 * updates the coin text and refreshes the buttons of the panel recorded in openPanel. With no
 * known panel chosen, that last refresh does nothing. Prices are exercised through exact balances,
 * so changing a price means changing the coins given to Open.
 */
#include "HubFixture.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "hub/shopManagerUI.h"

using namespace Assets::Scriptts::Models;

class Shop : public HubFixture {
protected:
    // The coins replace the starting 20, and more runs after them, so it can override them. A
    // failed ASSERT in here ends only this helper, and the calling test goes on.
    void Open(int coins, const std::function<void(PlayerRecord&)>& more = {}) {
        EnterHub([coins, more](PlayerRecord& p) {
            p.SetValueItemInventory(ItemTypes::SpecialCoins, coins);
            if (more) {
                more(p);
            }
        });
        Click("BtnShop");
        ASSERT_TRUE(Visible("ShopPanel"));
    }
    shopManagerUI& ShopUi() { return Get<shopManagerUI>("UI"); }
    bool Interactable(const std::string& name) { return Get<engine::Button>(name).interactable; }
};

TEST_F(Shop, TheButtonSwapsTheOverlayItsPictureAndTheSettingsButton) {
    EnterHub();
    EXPECT_FALSE(Visible("ShopPanel"));
    EXPECT_EQ(Get<engine::Image>("BtnShop").picture, engine::PictureId::ShopClosed);
    Click("BtnShop");
    EXPECT_TRUE(Visible("ShopPanel"));
    EXPECT_EQ(Get<engine::Image>("BtnShop").picture, engine::PictureId::ShopOpen);
    EXPECT_FALSE(Visible("BtnSettings"));
    Click("BtnShop");
    EXPECT_FALSE(Visible("ShopPanel"));
    EXPECT_EQ(Get<engine::Image>("BtnShop").picture, engine::PictureId::ShopClosed);
    EXPECT_TRUE(Visible("BtnSettings"));
}

TEST_F(Shop, TabsShowOneGoodsPanelWithItsPricesAndWhatTheCoinsAllow) {
    Open(85);
    EXPECT_EQ(Text("PlayerSpecialCoins"), "85");
    Click("TabManaPotions");
    EXPECT_TRUE(Visible("ManaPotionPanel"));
    EXPECT_FALSE(Visible("HealthPotionPanel"));
    EXPECT_FALSE(Visible("TalentPointsPanel"));
    EXPECT_EQ(Text("TxtPriceMp10"), "85");
    EXPECT_EQ(Text("TxtPriceMp1"), "10");
    // 85 coins equal the price of ten mana potions, and an exact match is enough to enable the
    // button.
    EXPECT_TRUE(Interactable("BtnMp10"));
    Click("TabTalents");
    EXPECT_EQ(Text("TxtPriceTp10"), "790");
    EXPECT_FALSE(Interactable("BtnTp10"));
    // Even a single talent point costs more than 85 coins.
    EXPECT_FALSE(Interactable("BtnTp1"));
}

TEST_F(Shop, ExactlyTheNeededCoinsBuyThePackAndSave) {
    Open(40);
    Click("TabHealthPotions");
    ASSERT_TRUE(Interactable("BtnHp10"));
    // 40 coins minus the price of 40 leave 0, and ten potions join the one a new record holds,
    // making 11. With nothing left, both health buttons go off.
    Click("BtnHp10");
    EXPECT_EQ(Owned(ItemTypes::SpecialCoins), 0);
    EXPECT_EQ(Owned(ItemTypes::HealthPotion), 11);
    EXPECT_EQ(Text("PlayerSpecialCoins"), "0");
    EXPECT_FALSE(Interactable("BtnHp10"));
    EXPECT_FALSE(Interactable("BtnHp1"));
    const auto saved = ReadSave();
    EXPECT_EQ(saved.player->SpecialCoins(), 0);
    EXPECT_EQ(saved.player->CurrentHealthPotions(), 11);
}

TEST_F(Shop, OneCoinShortBuysNothingButStillSaves) {
    Open(39);
    Click("TabHealthPotions");
    EXPECT_FALSE(Interactable("BtnHp10"));
    // Goes past the disabled button, so the refusal has to come from the handler's own check: 39
    // is one short of 40. The save is written all the same.
    ShopUi().BuyProduct(0);
    EXPECT_EQ(Owned(ItemTypes::SpecialCoins), 39);
    EXPECT_EQ(Owned(ItemTypes::HealthPotion), 1);
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(ReadSave().player->SpecialCoins(), 39);
}

TEST_F(Shop, TenTalentPointsShowOnTheTalentsScreenAtOnce) {
    Open(790);
    Click("TabTalents");
    Click("BtnTp10");
    EXPECT_EQ(Player().TalentsPointsAvailables(), 10);
    // The talents screen has not been visited, so its label must be updated by the purchase.
    EXPECT_EQ(Text("TalentPoints"), "10");
    EXPECT_EQ(ReadSave().player->TalentsPointsAvailables(), 10);
}

TEST_F(Shop, AnyPurchaseShowsTheTalentMarkerUntilTheNextReturn) {
    Open(100);
    ASSERT_FALSE(Visible("TalentsAvailables"));
    Click("TabManaPotions");
    Click("BtnMp1");
    EXPECT_TRUE(Visible("TalentsAvailables")) << "even with no talent point";
    Click("BtnShop");
    Visit("AlchemyTable");
    // Coming back sets the marker anew from the available points, and with 0 of them it goes off.
    Click("BtnBack");
    EXPECT_FALSE(Visible("TalentsAvailables"));
}

TEST_F(Shop, BeforeAnyTabAPurchaseRefreshesNoButtons) {
    Open(100);
    // Switched off by hand although 100 coins would allow it. A refresh after the purchase, with
    // 95 coins left, would switch it on again, so staying off proves that none ran.
    Get<engine::Button>("BtnHp10").interactable = false;
    ShopUi().BuyProduct(1);
    EXPECT_EQ(Owned(ItemTypes::HealthPotion), 2);
    EXPECT_EQ(Text("PlayerSpecialCoins"), "95");
    EXPECT_FALSE(Interactable("BtnHp10")) << "openPanel is 0";
    EXPECT_EQ(ShopUi().openPanel, 0);
}

TEST_F(Shop, AnUnknownPanelHidesAllGoodsAndLaterPurchasesRefreshNothing) {
    Open(100);
    Click("TabHealthPotions");
    // 7 matches none of the three panels. The number is still stored in openPanel, while
    // selectedItem becomes null.
    ShopUi().ShowPanel(7);
    EXPECT_FALSE(Visible("HealthPotionPanel"));
    EXPECT_FALSE(Visible("ManaPotionPanel"));
    EXPECT_FALSE(Visible("TalentPointsPanel"));
    EXPECT_EQ(ShopUi().openPanel, 7);
    EXPECT_EQ(ShopUi().selectedItem, nullptr);
    // Product 2 is the pack of ten mana potions, so 3 becomes 13. It costs 85 and leaves 15 coins,
    // which a refresh would turn into a disabled 40-coin button.
    ShopUi().BuyProduct(2);
    EXPECT_EQ(Owned(ItemTypes::ManaPotion), 13);
    EXPECT_TRUE(Get<engine::Button>("BtnHp10").interactable) << "still as the health tab left it";
}

TEST_F(Shop, TheChosenPanelStaysAcrossClosingAndReopening) {
    Open(100);
    Click("TabTalents");
    // The first click closes the shop and the second opens it again, with no tab chosen in
    // between.
    Click("BtnShop");
    Click("BtnShop");
    EXPECT_TRUE(Visible("TalentPointsPanel"));
}
