/*
 * Builds the alchemy panel's widgets and ties them to the lab, which does the crafting: button
 * listeners call the lab, and the labels, pictures and buttons it works with are stored in its
 * fields. Each widget is given a wide and a tall place, and many get a third for a phone on its
 * side. Two tables drive the stock list and the craft choices through pointers to the lab's
 * members. The builders also hand widgets to a RestZoneAlchemyLook on the panel, which repaints
 * them every frame.
 */
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "hub/alchemyLabUI.h"
#include "hub/baseUIManager.h"
#include "scenes/RestZoneAlchemyLook.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiLayout.h"
#include "texts/btnClickSound.h"

#include <array>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;
using Assets::Scriptts::Models::ItemTypes;

namespace {

// One line of the stock list. The member pointer names the lab field that will hold this line's
// count label, so the table can be constant although the lab exists only at run time.
struct Stock {
    const char* name;
    ItemTypes item;
    Dictionary label;
    engine::PictureId picture;
    engine::Label* alchemyLabUI::*count;
};

// Listed in the order shown, top to bottom. The size must match the entries: a larger one would
// add a zeroed row, whose null name and null member pointer BuildStock would still use.
constexpr std::array<Stock, 8> Stocks{{
    {"HealthPotions", ItemTypes::HealthPotion, Dictionary::ShopMenuHealthPotions,
     engine::PictureId::HealthPotion, &alchemyLabUI::healthPotionsInInventory},
    {"ManaPotions", ItemTypes::ManaPotion, Dictionary::ShopMenuManaPotions, engine::PictureId::ManaPotion,
     &alchemyLabUI::manaPotionsInInventory},
    {"LuminicGems", ItemTypes::LuminicGem, Dictionary::LootNameLuminicGem, engine::PictureId::LuminicGem,
     &alchemyLabUI::luminicGemsInInventory},
    {"SpectralRocks", ItemTypes::SpectralRock, Dictionary::LootNameSpectralRock,
     engine::PictureId::SpectralRock, &alchemyLabUI::spectralRocksInInventory},
    {"ElementalRocks", ItemTypes::ElementalRock, Dictionary::LootNameElementalRock,
     engine::PictureId::ElementalRock, &alchemyLabUI::elementalRockInInventory},
    {"DeadEyes", ItemTypes::DeadEye, Dictionary::LootNameDeadEye, engine::PictureId::DeadEye,
     &alchemyLabUI::deadEyesInInventory},
    {"BoneParts", ItemTypes::BonePart, Dictionary::LootNameBonePart, engine::PictureId::BonePart,
     &alchemyLabUI::bonePartInInventory},
    {"SpectralFeathers", ItemTypes::SpectralFeather, Dictionary::LootNameSpectralFeather,
     engine::PictureId::SpectralFeather, &alchemyLabUI::spectralFeathersInInventory},
}};

// One craft button. SelectCraft receives id, while RestZoneAlchemyLook compares item with the
// lab's selected item, so both must mean the same craft or the wrong button is marked.
struct Choice {
    const char* name;
    Dictionary label;
    int id;
    ItemTypes item;
    float x;
    engine::Button* alchemyLabUI::*button;
};

// Potions and rocks share the same two columns, 460 and 720, in the same row, so only one pair can
// be on show at a time without overlapping.
constexpr std::array<Choice, 4> Choices{{
    {"CraftHealthPotion", Dictionary::ShopTitleHealthPotionOne, 0, ItemTypes::HealthPotion, 460.0f,
     &alchemyLabUI::craftHealthPotion},
    {"CraftManaPotion", Dictionary::ShopTitleManaPotionOne, 1, ItemTypes::ManaPotion, 720.0f,
     &alchemyLabUI::craftManaPotion},
    {"CraftElementalRock", Dictionary::LootNameElementalRock, 2, ItemTypes::ElementalRock, 460.0f,
     &alchemyLabUI::craftElementalRock},
    {"CraftSpectralRock", Dictionary::LootNameSpectralRock, 3, ItemTypes::SpectralRock, 720.0f,
     &alchemyLabUI::craftSpectralRock},
}};

// Upright the stock is one list over the crafting, and texts are set for a phone's smallest.
constexpr float TallFont = 42.0f;
constexpr float TallTitleFont = 52.0f;

// The eighth row ends at 66 + 7 × 64 + 58 = 572 in the wide panel of 600, and upright at 100 + 7 ×
// 78 + 72 = 718, just above TallCraftTop. A ninth would overrun both.
void BuildStock(RestZoneParts& parts, engine::GameObject& panel, RestZoneAlchemyLook& look) {
    for (std::size_t row = 0; row < Stocks.size(); ++row) {
        const Stock& stock = Stocks[row];
        const UiPlace wide = UiPlace::In(20.0f, 66.0f + static_cast<float>(row) * 64.0f, 400.0f, 58.0f);
        const UiPlace tall = UiPlace::In(16.0f, 100.0f + static_cast<float>(row) * 78.0f, 1200.0f, 72.0f);
        engine::Image& line =
            parts.layout->Add(UiBuilder::Panel(parts.scene, &panel, stock.name, wide, BoxColor), wide, tall);
        parts.layout->Add(UiBuilder::Panel(parts.scene, &line.gameObject(), "icon",
                                           UiPlace::In(6.0f, 5.0f, 48.0f, 48.0f), glm::vec4(1.0f),
                                           stock.picture),
                          UiPlace::In(6.0f, 5.0f, 48.0f, 48.0f), UiPlace::In(8.0f, 4.0f, 64.0f, 64.0f));
        parts.layout->Add(UiBuilder::Translated(parts.scene, &line.gameObject(), "name",
                                                UiPlace::In(64.0f, 0.0f, 240.0f, 58.0f), stock.label,
                                                BodyFont, engine::TextAlignment::MiddleLeft),
                          UiPlace::In(64.0f, 0.0f, 240.0f, 58.0f), UiPlace::In(90.0f, 0.0f, 900.0f, 72.0f),
                          TallFont);
        // The look gets the member pointer, not the label, and follows it through the lab each
        // frame, so the lab's field has to be set before then, as the next statement does.
        look.stocks.push_back({stock.item, stock.count});
        parts.lab.*stock.count = &parts.layout->Add(
            UiBuilder::Text(parts.scene, &line.gameObject(), "count", UiPlace::In(310.0f, 0.0f, 80.0f, 58.0f),
                            "0", ButtonFont),
            UiPlace::In(310.0f, 0.0f, 80.0f, 58.0f), UiPlace::In(1000.0f, 0.0f, 180.0f, 72.0f), TallFont);
    }
}

// The menus and choices two to a row, wide enough for a potion's name at the smallest text.
constexpr float ChoiceWidth = 250.0f;
// ChoiceWidth plus a gap of 10; it takes the first column at 460 to the second at 720.
constexpr float ChoicePitch = 260.0f;

// The craft area's top in the tall layout, under the stock; its buttons a thumb's height, a row apart.
constexpr float TallCraftTop = 740.0f;
constexpr float TallButton = 140.0f;
constexpr float TallPitch = 156.0f;
// Below two button rows the pictures start 4 down, and an ingredient with its amount takes 150 +
// 60, so 254 leaves 40 free. The result is 740 + 312 + 254 = 1306.
constexpr float TallQuantityTop = TallCraftTop + 2.0f * TallPitch + 254.0f;

// On a phone on its side the right column's rows grow to a thumb's height, the pictures a little smaller.
constexpr float ShortMenuTop = 62.0f;
// Each top is built on the one above it, so a change to ShortThumb shifts everything below.
constexpr float ShortChoiceTop = ShortMenuTop + ShortThumb + 8.0f;
constexpr float ShortPictureTop = ShortChoiceTop + ShortThumb + 8.0f;
// The ingredients start 4 down and are 90 high, which leaves 38 of the 132 for the amounts under
// them.
constexpr float ShortQuantityTop = ShortPictureTop + 132.0f;
constexpr float ShortCraftTop = ShortQuantityTop + ShortThumb + 10.0f;

void BuildChoices(RestZoneParts& parts, engine::GameObject& panel, RestZoneAlchemyLook& look) {
    alchemyLabUI& lab = parts.lab;
    const auto menu = [&](const char* name, float x, HubCaption caption) -> engine::Button& {
        const UiPlace wide = UiPlace::In(x, 66.0f, ChoiceWidth, 52.0f);
        // Maps the wide x to one of two tall columns: 460 gives 16, and 720 gives 16 + 608 = 624.
        // At 592 wide the right one ends at 1216, again 16 from the edge of the 1232 panel.
        const UiPlace tall =
            UiPlace::In(16.0f + (x - 460.0f) / ChoicePitch * 608.0f, TallCraftTop, 592.0f, TallButton);
        engine::Button& button = parts.layout->Add(
            UiBuilder::CaptionButton(parts.scene, &panel, name, wide, ButtonColor, caption, ButtonFont), wide,
            tall);
        // The label is a child of the button and fills it in both layouts; it is added separately
        // to get its own font size when upright.
        parts.layout->Add(*button.gameObject().Find("label"), UiPlace::Fill(), UiPlace::Fill(), TallFont);
        parts.layout->Short(button, UiPlace::In(x, ShortMenuTop, ChoiceWidth, ShortThumb));
        button.gameObject().AddComponent<btnClickSound>();
        return button;
    };
    // The capture refers to the lab component, not to this function's local name for it, so the
    // listener works after the return for as long as the lab lives.
    menu("BtnPotionsMenu", 460.0f, HubCaption::Potions).onClick.AddListener([&lab] { lab.PotionsMenu(); });
    menu("BtnRocksMenu", 720.0f, HubCaption::Rocks).onClick.AddListener([&lab] { lab.RocksMenu(); });
    for (const Choice& choice : Choices) {
        const UiPlace wide = UiPlace::In(choice.x, 132.0f, ChoiceWidth, 52.0f);
        const UiPlace tall = UiPlace::In(16.0f + (choice.x - 460.0f) / ChoicePitch * 608.0f,
                                         TallCraftTop + TallPitch, 592.0f, TallButton);
        engine::Button& button =
            parts.layout->Add(UiBuilder::TranslatedButton(parts.scene, &panel, choice.name, wide, SlotColor,
                                                          choice.label, BodyFont),
                              wide, tall);
        parts.layout->Add(*button.gameObject().Find("label"), UiPlace::Fill(), UiPlace::Fill(), TallFont);
        parts.layout->Short(button, UiPlace::In(choice.x, ShortChoiceTop, ChoiceWidth, ShortThumb));
        const int id = choice.id;
        button.onClick.AddListener([&lab, id] { lab.SelectCraft(id); });
        button.gameObject().AddComponent<btnClickSound>();
        lab.*choice.button = &button;
        look.choices.push_back({&button, choice.item});
    }
}

void BuildPictures(RestZoneParts& parts, engine::GameObject& panel, RestZoneAlchemyLook& look) {
    alchemyLabUI& lab = parts.lab;
    // RestZoneAlchemyLook turns an ingredient's picture back into its item, so an ingredient
    // picture changed here must also be in that table, or its amount goes blank.
    lab.defaultCraftImage = engine::PictureId::EmptySlot;
    lab.healthPotion = engine::PictureId::HealthPotion;
    lab.manaPotion = engine::PictureId::ManaPotion;
    lab.elementalRock = engine::PictureId::ElementalRock;
    lab.spectralRock = engine::PictureId::SpectralRock;
    lab.luminicGem = engine::PictureId::LuminicGem;
    lab.deadEye = engine::PictureId::DeadEye;
    lab.bonePart = engine::PictureId::BonePart;
    lab.spectralFeather = engine::PictureId::SpectralFeather;
    const glm::vec4 white{1.0f};
    const float top = TallCraftTop + 2.0f * TallPitch + 4.0f;
    const auto picture = [&](const char* name, const UiPlace& wide, const UiPlace& tall) -> engine::Image& {
        return parts.layout->Add(
            UiBuilder::Panel(parts.scene, &panel, name, wide, white, engine::PictureId::EmptySlot), wide,
            tall);
    };
    lab.selectedCraft = &picture("SelectedCraft", UiPlace::In(460.0f, 206.0f, 130.0f, 130.0f),
                                 UiPlace::In(80.0f, top, 200.0f, 200.0f));
    parts.layout->Short(*lab.selectedCraft, UiPlace::In(460.0f, ShortPictureTop, 110.0f, 110.0f));
    // In the wide layout the sign is centred on the pictures: 246 + 25, 206 + 65 and 226 + 45 all
    // come to 271.
    parts.layout->Add(
        UiBuilder::Text(parts.scene, &panel, "Equals", UiPlace::In(596.0f, 246.0f, 40.0f, 50.0f), "=", 34.0f),
        UiPlace::In(596.0f, 246.0f, 40.0f, 50.0f), UiPlace::In(300.0f, top + 60.0f, 80.0f, 80.0f),
        TallTitleFont);
    // The lab has no field for the sign, so it is fetched by name, which must match the one given
    // just above.
    parts.layout->Short(*panel.Find("Equals"), UiPlace::In(576.0f, ShortPictureTop + 30.0f, 40.0f, 50.0f));
    const float side = 150.0f;
    lab.mainIngredient = &picture("MainIngredient", UiPlace::In(640.0f, 226.0f, 90.0f, 90.0f),
                                  UiPlace::In(400.0f, top, side, side));
    lab.ingredientA = &picture("IngredientA", UiPlace::In(740.0f, 226.0f, 90.0f, 90.0f),
                               UiPlace::In(400.0f + 260.0f, top, side, side));
    lab.ingredientB = &picture("IngredientB", UiPlace::In(840.0f, 226.0f, 90.0f, 90.0f),
                               UiPlace::In(400.0f + 520.0f, top, side, side));
    float shortX = 630.0f;
    for (engine::Image* ingredient : {lab.mainIngredient, lab.ingredientA, lab.ingredientB}) {
        parts.layout->Short(*ingredient, UiPlace::In(shortX, ShortPictureTop + 4.0f, 90.0f, 90.0f));
        shortX += 100.0f;
    }
    // How many of each pictured ingredient one unit takes, under its picture.
    for (engine::Image* ingredient : {lab.mainIngredient, lab.ingredientA, lab.ingredientB}) {
        // Being a child of the picture, the label is placed from the picture's corner: a y of 90
        // puts it right under the wide picture, and side does the same upright. The look fills in
        // the text, such as ×2.
        engine::Label& amount = parts.layout->Add(
            UiBuilder::Text(parts.scene, &ingredient->gameObject(), "amount",
                            UiPlace::In(0.0f, 90.0f, 90.0f, 34.0f), "", ButtonFont),
            UiPlace::In(0.0f, 90.0f, 90.0f, 34.0f), UiPlace::In(0.0f, side, side, 60.0f), TallFont);
        look.amounts.push_back({ingredient, &amount});
    }
}

void BuildQuantity(RestZoneParts& parts, engine::GameObject& panel, RestZoneAlchemyLook& look) {
    alchemyLabUI& lab = parts.lab;
    const float top = TallQuantityTop;
    // Shared finish for the buttons here. It expects a child named label, and the font passed in
    // is for the upright layout, as the builder has already set the other.
    const auto button = [&](engine::Button& built, const UiPlace& wide, const UiPlace& tall,
                            float tallFont) -> engine::Button& {
        parts.layout->Add(built, wide, tall);
        parts.layout->Add(*built.gameObject().Find("label"), UiPlace::Fill(), UiPlace::Fill(), tallFont);
        built.gameObject().AddComponent<btnClickSound>();
        return built;
    };
    const UiPlace lessWide = UiPlace::In(460.0f, 366.0f, 70.0f, 60.0f);
    lab.restQuantity = &button(
        UiBuilder::TextButton(parts.scene, &panel, "RestQuantity", lessWide, ButtonColor, "−", TitleFont),
        lessWide, UiPlace::In(16.0f, top, 160.0f, TallButton), TallTitleFont);
    // The quantity text starts at 552, so ShortThumb can be at most 92 before this button runs
    // into it.
    parts.layout->Short(*lab.restQuantity, UiPlace::In(460.0f, ShortQuantityTop, ShortThumb, ShortThumb));
    lab.restQuantity->onClick.AddListener([&lab] { lab.ModifyQuantity(false); });
    lab.currentCraftQuantity =
        &parts.layout->Add(UiBuilder::Text(parts.scene, &panel, "CurrentCraftQuantity",
                                           UiPlace::In(540.0f, 366.0f, 110.0f, 60.0f), "0", TitleFont),
                           UiPlace::In(540.0f, 366.0f, 110.0f, 60.0f),
                           UiPlace::In(186.0f, top, 200.0f, TallButton), TallTitleFont);
    parts.layout->Short(*lab.currentCraftQuantity, UiPlace::In(552.0f, ShortQuantityTop, 88.0f, ShortThumb));
    const UiPlace moreWide = UiPlace::In(660.0f, 366.0f, 70.0f, 60.0f);
    lab.addQuantity = &button(
        UiBuilder::TextButton(parts.scene, &panel, "AddQuantity", moreWide, ButtonColor, "+", TitleFont),
        moreWide, UiPlace::In(396.0f, top, 160.0f, TallButton), TallTitleFont);
    parts.layout->Short(*lab.addQuantity, UiPlace::In(644.0f, ShortQuantityTop, ShortThumb, ShortThumb));
    lab.addQuantity->onClick.AddListener([&lab] { lab.ModifyQuantity(true); });
    // The width is worked out so that the right edge meets that of the choices: 460 + 260 + 250 =
    // 970, less 750, is 220.
    const UiPlace maxWide = UiPlace::In(750.0f, 366.0f, 460.0f + ChoicePitch + ChoiceWidth - 750.0f, 60.0f);
    lab.maxQuantity = &button(UiBuilder::CaptionButton(parts.scene, &panel, "MaxQuantity", maxWide,
                                                       ButtonColor, HubCaption::Max, ButtonFont),
                              maxWide, UiPlace::In(624.0f, top, 592.0f, TallButton), TallFont);
    // Starts 4 further left but keeps the right edge at 970, so it is 224 wide.
    parts.layout->Short(
        *lab.maxQuantity,
        UiPlace::In(746.0f, ShortQuantityTop, maxWide.position.x + maxWide.size.x - 746.0f, ShortThumb));
    lab.maxQuantity->onClick.AddListener([&lab] { lab.SelectMaxQuantity(); });
    const UiPlace craftWide = UiPlace::In(460.0f, 450.0f, ChoicePitch + ChoiceWidth, 70.0f);
    engine::Button& craft =
        button(UiBuilder::CaptionButton(parts.scene, &panel, "BtnCraft", craftWide, AccentColor,
                                        HubCaption::Craft, TitleFont),
               craftWide, UiPlace::In(16.0f, top + TallPitch, 1200.0f, TallButton), TallTitleFont);
    parts.layout->Short(craft, UiPlace::In(460.0f, ShortCraftTop, craftWide.size.x, ShortThumb));
    craft.onClick.AddListener([&lab] { lab.CraftSelectedItem(); });
    // The look now sets interactable every frame from the chosen quantity while the lab has a
    // player, so a value set elsewhere does not last.
    look.craft = &craft;
}

} // namespace

void BuildRestZoneAlchemyPanel(RestZoneParts& parts) {
    const UiPlace wide = UiPlace::Middle(SafeX, 92.0f, 1184.0f, 600.0f);
    // The upright height follows the last row: Craft starts at 1306 + 156, is 140 high and has 24
    // below it, 1626 in all.
    engine::Image& panel =
        parts.layout->Add(UiBuilder::Panel(parts.scene, &parts.ui, "AlchemyPanel", wide, PanelColor), wide,
                          UiPlace::Centered(1232.0f, TallQuantityTop + TallPitch + TallButton + 24.0f));
    parts.layout->Short(panel, UiPlace::Middle(SafeX, ShortPanelTop, 1184.0f, ShortPanelHeight));
    parts.hub.alchemyPanel = &panel.gameObject();
    parts.layout->Add(UiBuilder::Captioned(parts.scene, &panel.gameObject(), "Title",
                                           UiPlace::In(20.0f, 10.0f, 300.0f, 46.0f), HubCaption::Alchemy,
                                           TitleFont, engine::TextAlignment::MiddleLeft),
                      UiPlace::In(20.0f, 10.0f, 300.0f, 46.0f), UiPlace::In(20.0f, 14.0f, 600.0f, 70.0f),
                      TallTitleFont);
    // The look does nothing while its lab is null, so that is set first. The four builders then
    // fill its lists; none reads what another wrote, so their order matters only for drawing.
    auto& look = panel.gameObject().AddComponent<RestZoneAlchemyLook>();
    look.lab = &parts.lab;
    BuildStock(parts, panel.gameObject(), look);
    BuildChoices(parts, panel.gameObject(), look);
    BuildPictures(parts, panel.gameObject(), look);
    BuildQuantity(parts, panel.gameObject(), look);
}
