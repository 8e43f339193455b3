/*
 * Builds the shop overlay from two kinds of tables: Goods lists the panels with their tabs and
 * offers, and Wide, Tall and Short say where things stand in each window shape.
 * BuildRestZoneShopPanel makes the overlay and its header, then BuildGoods adds a tab and a hidden
 * panel per entry, and BuildOffer fills that panel with two offers. Along the way the widgets are
 * stored in shopManagerUI, which acts on them, and in RestZoneShopLook, which colours and captions
 * them. Pressing a tab ends in ShowPanel, pressing a buy button in BuyProduct.
 */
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
#include "scenes/UiLayout.h"
#include "texts/btnClickSound.h"

#include <array>
#include <string>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

// The two member pointers name the fields of shopManagerUI that receive the button and the price
// label, so one builder can serve all six offers.
struct OfferSlot {
    const char* suffix;
    int buttonShopId;
    engine::Button* shopManagerUI::*button;
    engine::Label* shopManagerUI::*priceLabel;
};

// One tab and the panel it opens. panelId goes to ShowPanel on a press and is compared with the
// shop's openPanel to colour the tab, so it must be the number the shop uses for this panel.
struct GoodsPanel {
    const char* name;
    const char* tab;
    Dictionary tabLabel;
    int panelId;
    engine::GameObject* shopManagerUI::*panel;
    std::array<OfferSlot, 2> offers;
};

// The order here is the order of the tabs from left to right. Offer ids run on through the table,
// 0 and 1, 2 and 3, 4 and 5, and serve both to look up the offer and to buy it.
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

// A text's place and size.
struct TextSpot {
    // Counts from the corner of the object the text sits in, so an offer's texts are placed within
    // the offer's box.
    UiPlace place;
    float font;
};

// Where everything of the shop stands: offers side by side in a wide window, one over the other upright,
// with texts at the smallest a phone held upright shows and buttons a thumb can hit.
struct ShopShape {
    // The tables below fill these fields by position. Many neighbours have the same type, so a
    // field moved or added here must be moved or added in Wide, Tall and Short too, or values land
    // in the wrong field without an error.
    UiPlace panel;
    TextSpot title;
    UiPlace coinIcon;
    TextSpot coinName;
    TextSpot coins;
    TextSpot hint;
    // The first tab's place; the others follow at tabPitch.
    TextSpot tab;
    // The step from one tab's left edge to the next. In a wide window 322 puts the 300 wide tabs
    // at 20, 342 and 664, ending 20 before the panel's edge.
    float tabPitch;
    UiPlace goods;
    // The first offer's place; the second follows at offerPitch.
    UiPlace offer;
    // A step in both directions: Wide moves the second offer 472 to the right, Tall moves it 544
    // down.
    glm::vec2 offerPitch;
    TextSpot offerTitle;
    TextSpot description;
    UiPlace coin;
    TextSpot price;
    TextSpot buy;
};

// The two offers take 16 to 456 and 488 to 928 of the 944 wide goods panel, which leaves 16 at
// both ends.
const ShopShape Wide{UiPlace::Middle(148.0f, 100.0f, 984.0f, 528.0f),
                     {UiPlace::In(20.0f, 10.0f, 300.0f, 50.0f), TitleFont},
                     UiPlace::In(480.0f, 13.0f, 44.0f, 44.0f),
                     {UiPlace::In(530.0f, 10.0f, 280.0f, 50.0f), BodyFont},
                     {UiPlace::In(814.0f, 10.0f, 150.0f, 50.0f), TitleFont},
                     {UiPlace::In(20.0f, 300.0f, 944.0f, 50.0f), ButtonFont},
                     {UiPlace::In(20.0f, 70.0f, 300.0f, 56.0f), ButtonFont},
                     322.0f,
                     UiPlace::In(20.0f, 140.0f, 944.0f, 368.0f),
                     UiPlace::In(16.0f, 16.0f, 440.0f, 336.0f),
                     {472.0f, 0.0f},
                     {UiPlace::In(10.0f, 8.0f, 420.0f, 50.0f), 26.0f},
                     {UiPlace::In(14.0f, 66.0f, 412.0f, 160.0f), BodyFont},
                     UiPlace::In(14.0f, 250.0f, 44.0f, 44.0f),
                     {UiPlace::In(62.0f, 244.0f, 130.0f, 56.0f), TitleFont},
                     {UiPlace::In(210.0f, 244.0f, 216.0f, 60.0f), ButtonFont}};

// The offers stack here: 528 high with a step of 544, they run from 16 to 544 and from 560 to 1088
// in a goods panel of 1104.
const ShopShape Tall{UiPlace::Centered(1240.0f, 1420.0f),
                     {UiPlace::In(30.0f, 16.0f, 500.0f, 90.0f), 56.0f},
                     UiPlace::In(560.0f, 29.0f, 64.0f, 64.0f),
                     {UiPlace::In(634.0f, 16.0f, 420.0f, 90.0f), 44.0f},
                     {UiPlace::In(1060.0f, 16.0f, 160.0f, 90.0f), 56.0f},
                     {UiPlace::In(20.0f, 600.0f, 1200.0f, 100.0f), 44.0f},
                     {UiPlace::In(30.0f, 126.0f, 388.0f, 150.0f), 44.0f},
                     398.0f,
                     UiPlace::In(20.0f, 296.0f, 1200.0f, 1104.0f),
                     UiPlace::In(16.0f, 16.0f, 1168.0f, 528.0f),
                     {0.0f, 544.0f},
                     {UiPlace::In(20.0f, 14.0f, 1128.0f, 80.0f), 52.0f},
                     {UiPlace::In(20.0f, 104.0f, 1128.0f, 200.0f), 44.0f},
                     UiPlace::In(20.0f, 350.0f, 90.0f, 90.0f),
                     {UiPlace::In(124.0f, 340.0f, 300.0f, 110.0f), 60.0f},
                     {UiPlace::In(708.0f, 340.0f, 440.0f, 150.0f), 44.0f}};

// On a phone on its side: as wide, under the corner buttons, with tabs and Buy a thumb's height.
const ShopShape Short{UiPlace::Middle(148.0f, ShortPanelTop, 984.0f, 560.0f),
                      Wide.title,
                      Wide.coinIcon,
                      Wide.coinName,
                      Wide.coins,
                      Wide.hint,
                      {UiPlace::In(20.0f, 68.0f, 300.0f, ShortThumb), ButtonFont},
                      Wide.tabPitch,
                      UiPlace::In(20.0f, 160.0f, 944.0f, 380.0f),
                      UiPlace::In(16.0f, 16.0f, 440.0f, 348.0f),
                      Wide.offerPitch,
                      Wide.offerTitle,
                      Wide.description,
                      UiPlace::In(14.0f, 272.0f, 44.0f, 44.0f),
                      {UiPlace::In(62.0f, 254.0f, 130.0f, ShortThumb), TitleFont},
                      {UiPlace::In(210.0f, 254.0f, 216.0f, ShortThumb), ButtonFont}};

// Takes the same field from all three shapes. The wide font is not passed on, so the widget must
// already be built with Wide's font; for &ShopShape::price the others are 60 upright and TitleFont
// on a short canvas.
template <typename Widget> Widget& Shaped(UiLayout& layout, Widget& widget, TextSpot ShopShape::*of) {
    return layout.Short(layout.Add(widget, (Wide.*of).place, (Tall.*of).place, (Tall.*of).font),
                        (Short.*of).place, (Short.*of).font);
}

// The same for things without a text of their own, such as panels and pictures, where no font has
// to follow.
template <typename Widget> Widget& Placed(UiLayout& layout, Widget& widget, UiPlace ShopShape::*of) {
    return layout.Short(layout.Add(widget, Wide.*of, Tall.*of), Short.*of);
}

// The place comes in as a copy, so the shared tables stay as they are; the size is untouched.
UiPlace Shifted(UiPlace place, glm::vec2 by) {
    place.position += by;
    return place;
}

// Builds one offer's box inside its goods panel. index is 0 or 1 and multiplies the offer's step,
// so the first box stands exactly at the table's place.
void BuildOffer(RestZoneParts& parts, engine::GameObject& panel, const OfferSlot& offer, int index,
                RestZoneShopLook& look) {
    engine::Scene& scene = parts.scene;
    UiLayout& layout = *parts.layout;
    shopManagerUI& shop = parts.shop;
    // Title, description and price all come from this one entry, so the label and the missing
    // coins in RestZoneShopLook are worked out from the same price.
    const ShopOffer& sold = ShopOffers::Find(offer.buttonShopId);
    const float at = static_cast<float>(index);
    // The box is placed by hand and not through Placed, because its place has to be shifted in
    // each shape first.
    const UiPlace wide = Shifted(Wide.offer, Wide.offerPitch * at);
    engine::Image& box =
        layout.Add(UiBuilder::Panel(scene, &panel, std::string("Offer") + offer.suffix, wide, BoxColor), wide,
                   Shifted(Tall.offer, Tall.offerPitch * at));
    layout.Short(box, Shifted(Short.offer, Short.offerPitch * at));
    engine::GameObject& inside = box.gameObject();
    Shaped(layout,
           UiBuilder::Translated(scene, &inside, "title", Wide.offerTitle.place, sold.titleId,
                                 Wide.offerTitle.font),
           &ShopShape::offerTitle);
    Shaped(layout,
           UiBuilder::Translated(scene, &inside, "description", Wide.description.place, sold.descriptionId,
                                 Wide.description.font, engine::TextAlignment::UpperLeft),
           &ShopShape::description);
    Placed(layout,
           UiBuilder::Panel(scene, &inside, "coin", Wide.coin, glm::vec4(1.0f), engine::PictureId::Coin),
           &ShopShape::coin)
        .raycastTarget = false;
    // The member pointer is read from the offer first and then applied to shop, so this fills, for
    // example, txtPriceHp10 for the first offer.
    shop.*offer.priceLabel = &Shaped(layout,
                                     UiBuilder::Text(scene, &inside, std::string("TxtPrice") + offer.suffix,
                                                     Wide.price.place, std::to_string(sold.price),
                                                     Wide.price.font, engine::TextAlignment::MiddleLeft),
                                     &ShopShape::price);
    engine::Button& buy =
        Shaped(layout,
               UiBuilder::CaptionButton(scene, &inside, std::string("Btn") + offer.suffix, Wide.buy.place,
                                        AccentColor, HubCaption::Buy, Wide.buy.font),
               &ShopShape::buy);
    const int id = offer.buttonShopId;
    // The id is copied and shop refers to the object behind parts.shop, so the listener stays
    // valid after this function returns as long as that object lives.
    buy.onClick.AddListener([&shop, id] { shop.BuyProduct(id); });
    // Buying gets a sound of its own in place of the one the component starts with.
    buy.gameObject().AddComponent<btnClickSound>().sound = GameSounds::BuyAction;
    shop.*offer.button = &buy;
    // The look rewrites this label at each LateUpdate, so the Buy caption given above is just its
    // starting text.
    look.buys.push_back({&buy, buy.gameObject().Find("label")->GetComponent<engine::Label>(), sold.price});
}

// Builds a tab on the overlay and the goods panel it opens. index shifts the tab sideways, while
// the goods panels share one place, since they take turns there.
void BuildGoods(RestZoneParts& parts, engine::GameObject& overlay, const GoodsPanel& goods, int index,
                RestZoneShopLook& look) {
    shopManagerUI& shop = parts.shop;
    const glm::vec2 wideShift{Wide.tabPitch * static_cast<float>(index), 0.0f};
    const glm::vec2 tallShift{Tall.tabPitch * static_cast<float>(index), 0.0f};
    const UiPlace wideTab = Shifted(Wide.tab.place, wideShift);
    engine::Button& tab =
        parts.layout->Add(UiBuilder::TranslatedButton(parts.scene, &overlay, goods.tab, wideTab, ButtonColor,
                                                      goods.tabLabel, Wide.tab.font),
                          wideTab, Shifted(Tall.tab.place, tallShift), Tall.tab.font);
    // Short has a place of its own for the first tab but takes its step from Wide, so the tabs
    // keep their spacing and change in height and top.
    parts.layout->Short(tab, Shifted(Short.tab.place, {Short.tabPitch * static_cast<float>(index), 0.0f}),
                        Short.tab.font);
    const int panelId = goods.panelId;
    tab.onClick.AddListener([&shop, panelId] { shop.ShowPanel(panelId); });
    tab.gameObject().AddComponent<btnClickSound>();
    look.tabs.push_back({&tab, panelId});
    engine::Image& panel =
        Placed(*parts.layout, UiBuilder::Panel(parts.scene, &overlay, goods.name, Wide.goods, GoodsColor),
               &ShopShape::goods);
    // No goods show until a tab is chosen.
    panel.gameObject().SetActive(false);
    // Filled before the offers are built. RestZoneShopLook reads the same field to tell whether
    // any goods are showing and the hint must go.
    shop.*goods.panel = &panel.gameObject();
    // The first offer of the table goes left in a wide window and on top upright.
    BuildOffer(parts, panel.gameObject(), goods.offers[0], 0, look);
    BuildOffer(parts, panel.gameObject(), goods.offers[1], 1, look);
}

} // namespace

// Needs the hub's shop button, the layout and the shop component to exist already. Fills the
// shop's fields for the overlay and the coins here and the rest through BuildGoods.
void BuildRestZoneShopPanel(RestZoneParts& parts) {
    engine::Scene& scene = parts.scene;
    UiLayout& layout = *parts.layout;
    shopManagerUI& shop = parts.shop;
    engine::Image& overlay = Placed(
        layout, UiBuilder::Panel(scene, &parts.ui, "ShopPanel", Wide.panel, PanelColor), &ShopShape::panel);
    engine::GameObject& inside = overlay.gameObject();
    shop.shopPanel = &inside;
    // Sits on the overlay itself and gathers its tabs and buy buttons while the goods are built
    // below.
    auto& look = inside.AddComponent<RestZoneShopLook>();
    look.shop = &shop;
    // The shop has no close button of its own: its toggle closes it while the overlay shows.
    engine::Button* toggle = parts.hub.btnShop->GetComponent<engine::Button>();
    toggle->action = engine::ControlAction::Close;
    // Ties the closing role to the overlay, because the toggle stands outside it and is also what
    // opens the shop.
    toggle->actionWhileShown = &inside;
    Shaped(layout,
           UiBuilder::Translated(scene, &inside, "Title", Wide.title.place, Dictionary::ShopTitle,
                                 Wide.title.font, engine::TextAlignment::MiddleLeft),
           &ShopShape::title);
    Placed(
        layout,
        UiBuilder::Panel(scene, &inside, "CoinIcon", Wide.coinIcon, glm::vec4(1.0f), engine::PictureId::Coin),
        &ShopShape::coinIcon)
        .raycastTarget = false;
    Shaped(layout,
           UiBuilder::Translated(scene, &inside, "CoinName", Wide.coinName.place,
                                 Dictionary::LootNameSpecialCoin, Wide.coinName.font,
                                 engine::TextAlignment::MiddleLeft),
           &ShopShape::coinName);
    // Starts at 0 as a placeholder text; the pointer in shop is what lets the amount be changed
    // later.
    shop.playerSpecialCoins =
        &Shaped(layout,
                UiBuilder::Text(scene, &inside, "PlayerSpecialCoins", Wide.coins.place, "0", Wide.coins.font,
                                engine::TextAlignment::MiddleRight),
                &ShopShape::coins);
    // The hint lies inside the area of the goods panels, in a wide window at 300 to 350 of their
    // 140 to 508, so the look gets its object to hide it once goods show.
    look.hint = &Shaped(layout,
                        UiBuilder::Captioned(scene, &inside, "Hint", Wide.hint.place, HubCaption::ChooseGoods,
                                             Wide.hint.font),
                        &ShopShape::hint)
                     .gameObject();
    // The position in the table serves as the tab's index, so the first entry gets no shift; look
    // has to exist by now, since the loop adds to its lists.
    for (std::size_t i = 0; i < Goods.size(); ++i) {
        BuildGoods(parts, inside, Goods[i], static_cast<int>(i), look);
    }
}
