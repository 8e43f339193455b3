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
#include "texts/btnClickSound.h"

#include <array>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;
using Assets::Scriptts::Models::ItemTypes;

namespace {

struct Stock {
    const char* name;
    ItemTypes item;
    Dictionary label;
    engine::PictureId picture;
    engine::Label* alchemyLabUI::*count;
};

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

struct Choice {
    const char* name;
    Dictionary label;
    int id;
    ItemTypes item;
    float x;
    engine::Button* alchemyLabUI::*button;
};

constexpr std::array<Choice, 4> Choices{{
    {"CraftHealthPotion", Dictionary::ShopTitleHealthPotionOne, 0, ItemTypes::HealthPotion, 460.0f,
     &alchemyLabUI::craftHealthPotion},
    {"CraftManaPotion", Dictionary::ShopTitleManaPotionOne, 1, ItemTypes::ManaPotion, 700.0f,
     &alchemyLabUI::craftManaPotion},
    {"CraftElementalRock", Dictionary::LootNameElementalRock, 2, ItemTypes::ElementalRock, 460.0f,
     &alchemyLabUI::craftElementalRock},
    {"CraftSpectralRock", Dictionary::LootNameSpectralRock, 3, ItemTypes::SpectralRock, 700.0f,
     &alchemyLabUI::craftSpectralRock},
}};

void BuildStock(RestZoneParts& parts, engine::GameObject& panel, RestZoneAlchemyLook& look) {
    for (std::size_t row = 0; row < Stocks.size(); ++row) {
        const Stock& stock = Stocks[row];
        engine::Image& line = UiBuilder::Panel(
            parts.scene, &panel, stock.name,
            UiPlace::In(20.0f, 66.0f + static_cast<float>(row) * 64.0f, 400.0f, 58.0f), BoxColor);
        UiBuilder::Panel(parts.scene, &line.gameObject(), "icon", UiPlace::In(6.0f, 5.0f, 48.0f, 48.0f),
                         glm::vec4(1.0f), stock.picture);
        UiBuilder::Translated(parts.scene, &line.gameObject(), "name",
                              UiPlace::In(64.0f, 0.0f, 240.0f, 58.0f), stock.label, BodyFont,
                              engine::TextAlignment::MiddleLeft);
        look.stocks.push_back({stock.item, stock.count});
        parts.lab.*stock.count = &UiBuilder::Text(parts.scene, &line.gameObject(), "count",
                                                  UiPlace::In(310.0f, 0.0f, 80.0f, 58.0f), "0", ButtonFont);
    }
}

void BuildChoices(RestZoneParts& parts, engine::GameObject& panel, RestZoneAlchemyLook& look) {
    alchemyLabUI& lab = parts.lab;
    engine::Button& potions = UiBuilder::CaptionButton(parts.scene, &panel, "BtnPotionsMenu",
                                                       UiPlace::In(460.0f, 66.0f, 220.0f, 52.0f), ButtonColor,
                                                       HubCaption::Potions, ButtonFont);
    potions.onClick.AddListener([&lab] { lab.PotionsMenu(); });
    potions.gameObject().AddComponent<btnClickSound>();
    engine::Button& rocks = UiBuilder::CaptionButton(parts.scene, &panel, "BtnRocksMenu",
                                                     UiPlace::In(700.0f, 66.0f, 220.0f, 52.0f), ButtonColor,
                                                     HubCaption::Rocks, ButtonFont);
    rocks.onClick.AddListener([&lab] { lab.RocksMenu(); });
    rocks.gameObject().AddComponent<btnClickSound>();
    for (const Choice& choice : Choices) {
        engine::Button& button = UiBuilder::TranslatedButton(parts.scene, &panel, choice.name,
                                                             UiPlace::In(choice.x, 132.0f, 220.0f, 52.0f),
                                                             SlotColor, choice.label, BodyFont);
        const int id = choice.id;
        button.onClick.AddListener([&lab, id] { lab.SelectCraft(id); });
        button.gameObject().AddComponent<btnClickSound>();
        lab.*choice.button = &button;
        look.choices.push_back({&button, choice.item});
    }
}

void BuildPictures(RestZoneParts& parts, engine::GameObject& panel, RestZoneAlchemyLook& look) {
    alchemyLabUI& lab = parts.lab;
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
    lab.selectedCraft =
        &UiBuilder::Panel(parts.scene, &panel, "SelectedCraft", UiPlace::In(460.0f, 206.0f, 130.0f, 130.0f),
                          white, engine::PictureId::EmptySlot);
    UiBuilder::Text(parts.scene, &panel, "Equals", UiPlace::In(596.0f, 246.0f, 40.0f, 50.0f), "=", 34.0f);
    lab.mainIngredient =
        &UiBuilder::Panel(parts.scene, &panel, "MainIngredient", UiPlace::In(640.0f, 226.0f, 90.0f, 90.0f),
                          white, engine::PictureId::EmptySlot);
    lab.ingredientA =
        &UiBuilder::Panel(parts.scene, &panel, "IngredientA", UiPlace::In(740.0f, 226.0f, 90.0f, 90.0f),
                          white, engine::PictureId::EmptySlot);
    lab.ingredientB =
        &UiBuilder::Panel(parts.scene, &panel, "IngredientB", UiPlace::In(840.0f, 226.0f, 90.0f, 90.0f),
                          white, engine::PictureId::EmptySlot);
    // How many of each pictured ingredient one unit takes, under its picture.
    for (engine::Image* picture : {lab.mainIngredient, lab.ingredientA, lab.ingredientB}) {
        engine::Label& amount = UiBuilder::Text(parts.scene, &picture->gameObject(), "amount",
                                                UiPlace::In(0.0f, 90.0f, 90.0f, 34.0f), "", ButtonFont);
        look.amounts.push_back({picture, &amount});
    }
}

void BuildQuantity(RestZoneParts& parts, engine::GameObject& panel, RestZoneAlchemyLook& look) {
    alchemyLabUI& lab = parts.lab;
    lab.restQuantity =
        &UiBuilder::TextButton(parts.scene, &panel, "RestQuantity", UiPlace::In(460.0f, 366.0f, 70.0f, 60.0f),
                               ButtonColor, "−", TitleFont);
    lab.restQuantity->onClick.AddListener([&lab] { lab.ModifyQuantity(false); });
    lab.currentCraftQuantity = &UiBuilder::Text(parts.scene, &panel, "CurrentCraftQuantity",
                                                UiPlace::In(540.0f, 366.0f, 110.0f, 60.0f), "0", TitleFont);
    lab.addQuantity =
        &UiBuilder::TextButton(parts.scene, &panel, "AddQuantity", UiPlace::In(660.0f, 366.0f, 70.0f, 60.0f),
                               ButtonColor, "+", TitleFont);
    lab.addQuantity->onClick.AddListener([&lab] { lab.ModifyQuantity(true); });
    lab.maxQuantity = &UiBuilder::CaptionButton(parts.scene, &panel, "MaxQuantity",
                                                UiPlace::In(750.0f, 366.0f, 170.0f, 60.0f), ButtonColor,
                                                HubCaption::Max, ButtonFont);
    lab.maxQuantity->onClick.AddListener([&lab] { lab.SelectMaxQuantity(); });
    engine::Button& craft =
        UiBuilder::CaptionButton(parts.scene, &panel, "BtnCraft", UiPlace::In(460.0f, 450.0f, 460.0f, 70.0f),
                                 AccentColor, HubCaption::Craft, TitleFont);
    craft.onClick.AddListener([&lab] { lab.CraftSelectedItem(); });
    look.craft = &craft;
    for (engine::Button* button : {lab.restQuantity, lab.addQuantity, lab.maxQuantity, &craft}) {
        button->gameObject().AddComponent<btnClickSound>();
    }
}

} // namespace

void BuildRestZoneAlchemyPanel(RestZoneParts& parts) {
    engine::Image& panel = UiBuilder::Panel(parts.scene, &parts.ui, "AlchemyPanel",
                                            UiPlace::Middle(SafeX, 92.0f, 1184.0f, 600.0f), PanelColor);
    parts.hub.alchemyPanel = &panel.gameObject();
    UiBuilder::Captioned(parts.scene, &panel.gameObject(), "Title", UiPlace::In(20.0f, 10.0f, 300.0f, 46.0f),
                         HubCaption::Alchemy, TitleFont, engine::TextAlignment::MiddleLeft);
    auto& look = panel.gameObject().AddComponent<RestZoneAlchemyLook>();
    look.lab = &parts.lab;
    BuildStock(parts, panel.gameObject(), look);
    BuildChoices(parts, panel.gameObject(), look);
    BuildPictures(parts, panel.gameObject(), look);
    BuildQuantity(parts, panel.gameObject(), look);
}
