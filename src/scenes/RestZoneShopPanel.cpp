#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "hub/ShopOffers.h"
#include "hub/baseUIManager.h"
#include "hub/shopManagerUI.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneShopLook.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "texts/btnClickSound.h"

#include <array>
#include <string>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

struct OfferSlot {
    const char* suffix;
    int buttonShopId;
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
     {{{"Hp10", 0, &shopManagerUI::btnHp10, &shopManagerUI::txtPriceHp10},
       {"Hp1", 1, &shopManagerUI::btnHp1, &shopManagerUI::txtPriceHp1}}}},
    {"ManaPotionPanel",
     "TabManaPotions",
     Dictionary::ShopMenuManaPotions,
     2,
     &shopManagerUI::manaPotionPanel,
     {{{"Mp10", 2, &shopManagerUI::btnMp10, &shopManagerUI::txtPriceMp10},
       {"Mp1", 3, &shopManagerUI::btnMp1, &shopManagerUI::txtPriceMp1}}}},
    {"TalentPointsPanel",
     "TabTalents",
     Dictionary::ShopMenuTalents,
     3,
     &shopManagerUI::talentsPanel,
     {{{"Tp10", 4, &shopManagerUI::btnTp10, &shopManagerUI::txtPriceTp10},
       {"Tp1", 5, &shopManagerUI::btnTp1, &shopManagerUI::txtPriceTp1}}}},
}};

void BuildOffer(RestZoneParts& parts, engine::GameObject& panel, const OfferSlot& offer, float x,
                RestZoneShopLook& look) {
    engine::Scene& scene = parts.scene;
    shopManagerUI& shop = parts.shop;
    const ShopOffer& sold = ShopOffers::Find(offer.buttonShopId);
    engine::Image& box = UiBuilder::Panel(scene, &panel, std::string("Offer") + offer.suffix,
                                          UiPlace::In(x, 16.0f, 440.0f, 336.0f), BoxColor);
    UiBuilder::Translated(scene, &box.gameObject(), "title", UiPlace::In(10.0f, 8.0f, 420.0f, 50.0f),
                          sold.titleId, 26.0f);
    UiBuilder::Translated(scene, &box.gameObject(), "description", UiPlace::In(14.0f, 66.0f, 412.0f, 160.0f),
                          sold.descriptionId, BodyFont, engine::TextAlignment::UpperLeft);
    UiBuilder::Panel(scene, &box.gameObject(), "coin", UiPlace::In(14.0f, 250.0f, 44.0f, 44.0f),
                     glm::vec4(1.0f), engine::PictureId::Coin)
        .raycastTarget = false;
    shop.*offer.priceLabel =
        &UiBuilder::Text(scene, &box.gameObject(), std::string("TxtPrice") + offer.suffix,
                         UiPlace::In(62.0f, 244.0f, 130.0f, 56.0f), std::to_string(sold.price), TitleFont,
                         engine::TextAlignment::MiddleLeft);
    engine::Button& buy = UiBuilder::CaptionButton(
        scene, &box.gameObject(), std::string("Btn") + offer.suffix,
        UiPlace::In(210.0f, 244.0f, 216.0f, 60.0f), AccentColor, HubCaption::Buy, ButtonFont);
    const int id = offer.buttonShopId;
    buy.onClick.AddListener([&shop, id] { shop.BuyProduct(id); });
    buy.gameObject().AddComponent<btnClickSound>().sound = GameSounds::BuyAction;
    shop.*offer.button = &buy;
    look.buys.push_back({&buy, buy.gameObject().Find("label")->GetComponent<engine::Label>(), sold.price});
}

void BuildGoods(RestZoneParts& parts, engine::GameObject& overlay, const GoodsPanel& goods, float tabX,
                RestZoneShopLook& look) {
    shopManagerUI& shop = parts.shop;
    engine::Button& tab =
        UiBuilder::TranslatedButton(parts.scene, &overlay, goods.tab, UiPlace::In(tabX, 70.0f, 300.0f, 56.0f),
                                    ButtonColor, goods.tabLabel, ButtonFont);
    const int panelId = goods.panelId;
    tab.onClick.AddListener([&shop, panelId] { shop.ShowPanel(panelId); });
    tab.gameObject().AddComponent<btnClickSound>();
    look.tabs.push_back({&tab, panelId});
    engine::Image& panel = UiBuilder::Panel(parts.scene, &overlay, goods.name,
                                            UiPlace::In(20.0f, 140.0f, 944.0f, 368.0f), GoodsColor);
    // No goods show until a tab is chosen.
    panel.gameObject().SetActive(false);
    shop.*goods.panel = &panel.gameObject();
    BuildOffer(parts, panel.gameObject(), goods.offers[0], 16.0f, look);
    BuildOffer(parts, panel.gameObject(), goods.offers[1], 488.0f, look);
}

} // namespace

void BuildRestZoneShopPanel(RestZoneParts& parts) {
    engine::Scene& scene = parts.scene;
    shopManagerUI& shop = parts.shop;
    engine::Image& overlay = UiBuilder::Panel(scene, &parts.ui, "ShopPanel",
                                              UiPlace::Middle(148.0f, 100.0f, 984.0f, 528.0f), PanelColor);
    shop.shopPanel = &overlay.gameObject();
    auto& look = overlay.gameObject().AddComponent<RestZoneShopLook>();
    look.shop = &shop;
    // The shop has no close button of its own: its toggle closes it while the overlay shows.
    engine::Button* toggle = parts.hub.btnShop->GetComponent<engine::Button>();
    toggle->action = engine::ControlAction::Close;
    toggle->actionWhileShown = &overlay.gameObject();
    UiBuilder::Translated(scene, &overlay.gameObject(), "Title", UiPlace::In(20.0f, 10.0f, 300.0f, 50.0f),
                          Dictionary::ShopTitle, TitleFont, engine::TextAlignment::MiddleLeft);
    UiBuilder::Panel(scene, &overlay.gameObject(), "CoinIcon", UiPlace::In(540.0f, 13.0f, 44.0f, 44.0f),
                     glm::vec4(1.0f), engine::PictureId::Coin)
        .raycastTarget = false;
    UiBuilder::Translated(scene, &overlay.gameObject(), "CoinName", UiPlace::In(590.0f, 10.0f, 220.0f, 50.0f),
                          Dictionary::LootNameSpecialCoin, BodyFont, engine::TextAlignment::MiddleLeft);
    shop.playerSpecialCoins = &UiBuilder::Text(scene, &overlay.gameObject(), "PlayerSpecialCoins",
                                               UiPlace::In(814.0f, 10.0f, 150.0f, 50.0f), "0", TitleFont,
                                               engine::TextAlignment::MiddleRight);
    UiBuilder::Captioned(scene, &overlay.gameObject(), "Hint", UiPlace::In(20.0f, 300.0f, 944.0f, 50.0f),
                         HubCaption::ChooseGoods, ButtonFont);
    for (std::size_t i = 0; i < Goods.size(); ++i) {
        BuildGoods(parts, overlay.gameObject(), Goods[i], 20.0f + static_cast<float>(i) * 322.0f, look);
    }
}
