#include "hub/baseUIManager.h"
#include "hub/shopManagerUI.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/RestZoneWidgets.h"
#include "texts/btnClickSound.h"

#include <array>
#include <string>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

struct OfferSlot {
    const char* suffix;
    int buttonShopId;
    Dictionary title;
    Dictionary description;
    // What the scene shows before the first tab is chosen.
    const char* price;
    engine::Button* shopManagerUI::*button;
    engine::Label* shopManagerUI::*priceLabel;
};

struct GoodsPanel {
    const char* name;
    const char* tab;
    Dictionary tabLabel;
    int panelId;
    engine::GameObject* shopManagerUI::*panel;
    std::array<OfferSlot, 2> offers;
};

const std::array<GoodsPanel, 3> Goods{{
    {"HealthPotionPanel",
     "TabHealthPotions",
     Dictionary::ShopMenuHealthPotions,
     1,
     &shopManagerUI::healthPotionPanel,
     {{{"Hp10", 0, Dictionary::ShopTitleHealthPotionTen, Dictionary::ShopDescriptionHealthPotionTen, "40",
        &shopManagerUI::btnHp10, &shopManagerUI::txtPriceHp10},
       {"Hp1", 1, Dictionary::ShopTitleHealthPotionOne, Dictionary::ShopDescriptionHealthPotionOne, "5",
        &shopManagerUI::btnHp1, &shopManagerUI::txtPriceHp1}}}},
    {"ManaPotionPanel",
     "TabManaPotions",
     Dictionary::ShopMenuManaPotions,
     2,
     &shopManagerUI::manaPotionPanel,
     {{{"Mp10", 2, Dictionary::ShopTitleManaPotionTen, Dictionary::ShopDescriptionManaPotionTen, "85",
        &shopManagerUI::btnMp10, &shopManagerUI::txtPriceMp10},
       {"Mp1", 3, Dictionary::ShopTitleManaPotionOne, Dictionary::ShopDescriptionManaPotionOne, "10",
        &shopManagerUI::btnMp1, &shopManagerUI::txtPriceMp1}}}},
    {"TalentPointsPanel",
     "TabTalents",
     Dictionary::ShopMenuTalents,
     3,
     &shopManagerUI::talentsPanel,
     {{{"Tp10", 4, Dictionary::ShopTitleTalentTen, Dictionary::ShopDescriptionTalentTen, "790",
        &shopManagerUI::btnTp10, &shopManagerUI::txtPriceTp10},
       {"Tp1", 5, Dictionary::ShopTitleTalentOne, Dictionary::ShopDescriptionTalentOne, "90",
        &shopManagerUI::btnTp1, &shopManagerUI::txtPriceTp1}}}},
}};

void BuildOffer(RestZoneParts& parts, engine::GameObject& panel, const OfferSlot& offer, float x) {
    engine::Scene& scene = parts.scene;
    shopManagerUI& shop = parts.shop;
    engine::Image& box = RestZoneWidgets::Panel(scene, panel, std::string("Offer") + offer.suffix,
                                                RestZonePlace::At(x, 16.0f, 440.0f, 336.0f), BoxColor);
    RestZoneWidgets::Translated(scene, box.gameObject(), "title",
                                RestZonePlace::At(10.0f, 8.0f, 420.0f, 50.0f), offer.title, 26.0f);
    RestZoneWidgets::Translated(scene, box.gameObject(), "description",
                                RestZonePlace::At(14.0f, 66.0f, 412.0f, 160.0f), offer.description, BodyFont,
                                engine::TextAlignment::UpperLeft);
    RestZoneWidgets::Panel(scene, box.gameObject(), "coin", RestZonePlace::At(14.0f, 250.0f, 44.0f, 44.0f),
                           glm::vec4(1.0f), engine::PictureId::Coin)
        .raycastTarget = false;
    shop.*offer.priceLabel =
        &RestZoneWidgets::Text(scene, box.gameObject(), std::string("TxtPrice") + offer.suffix,
                               RestZonePlace::At(62.0f, 244.0f, 130.0f, 56.0f), offer.price, TitleFont,
                               engine::TextAlignment::MiddleLeft);
    engine::Button& buy = RestZoneWidgets::CaptionButton(
        scene, box.gameObject(), std::string("Btn") + offer.suffix,
        RestZonePlace::At(210.0f, 244.0f, 216.0f, 60.0f), AccentColor, HubCaption::Buy, ButtonFont);
    const int id = offer.buttonShopId;
    buy.onClick.AddListener([&shop, id] { shop.BuyProduct(id); });
    buy.gameObject().AddComponent<btnClickSound>().sound = GameSounds::BuyAction;
    shop.*offer.button = &buy;
}

void BuildGoods(RestZoneParts& parts, engine::GameObject& overlay, const GoodsPanel& goods, float tabX) {
    shopManagerUI& shop = parts.shop;
    engine::Button& tab = RestZoneWidgets::TranslatedButton(parts.scene, overlay, goods.tab,
                                                            RestZonePlace::At(tabX, 70.0f, 300.0f, 56.0f),
                                                            ButtonColor, goods.tabLabel, ButtonFont);
    const int panelId = goods.panelId;
    tab.onClick.AddListener([&shop, panelId] { shop.ShowPanel(panelId); });
    tab.gameObject().AddComponent<btnClickSound>();
    engine::Image& panel = RestZoneWidgets::Panel(
        parts.scene, overlay, goods.name, RestZonePlace::At(20.0f, 140.0f, 944.0f, 368.0f), GoodsColor);
    // No goods show until a tab is chosen.
    panel.gameObject().SetActive(false);
    shop.*goods.panel = &panel.gameObject();
    BuildOffer(parts, panel.gameObject(), goods.offers[0], 16.0f);
    BuildOffer(parts, panel.gameObject(), goods.offers[1], 488.0f);
}

} // namespace

void BuildRestZoneShopPanel(RestZoneParts& parts) {
    engine::Scene& scene = parts.scene;
    shopManagerUI& shop = parts.shop;
    engine::Image& overlay = RestZoneWidgets::Panel(
        scene, parts.ui, "ShopPanel", RestZonePlace::Middle(148.0f, 100.0f, 984.0f, 528.0f), PanelColor);
    shop.shopPanel = &overlay.gameObject();
    // The shop has no close button of its own: its toggle closes it while the overlay shows.
    engine::Button* toggle = parts.hub.btnShop->GetComponent<engine::Button>();
    toggle->action = engine::ControlAction::Close;
    toggle->actionWhileShown = &overlay.gameObject();
    RestZoneWidgets::Translated(scene, overlay.gameObject(), "Title",
                                RestZonePlace::At(20.0f, 10.0f, 300.0f, 50.0f), Dictionary::ShopTitle,
                                TitleFont, engine::TextAlignment::MiddleLeft);
    RestZoneWidgets::Panel(scene, overlay.gameObject(), "CoinIcon",
                           RestZonePlace::At(540.0f, 13.0f, 44.0f, 44.0f), glm::vec4(1.0f),
                           engine::PictureId::Coin)
        .raycastTarget = false;
    RestZoneWidgets::Translated(scene, overlay.gameObject(), "CoinName",
                                RestZonePlace::At(590.0f, 10.0f, 220.0f, 50.0f),
                                Dictionary::LootNameSpecialCoin, BodyFont, engine::TextAlignment::MiddleLeft);
    shop.playerSpecialCoins = &RestZoneWidgets::Text(scene, overlay.gameObject(), "PlayerSpecialCoins",
                                                     RestZonePlace::At(814.0f, 10.0f, 150.0f, 50.0f), "0",
                                                     TitleFont, engine::TextAlignment::MiddleRight);
    RestZoneWidgets::Captioned(scene, overlay.gameObject(), "Hint",
                               RestZonePlace::At(20.0f, 300.0f, 944.0f, 50.0f), HubCaption::ChooseGoods,
                               ButtonFont);
    for (std::size_t i = 0; i < Goods.size(); ++i) {
        BuildGoods(parts, overlay.gameObject(), Goods[i], 20.0f + i * 322.0f);
    }
}
