#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "hub/baseUIManager.h"
#include "hub/miniMapUI.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "texts/btnClickSound.h"

#include <array>
#include <string>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

struct CryptSlot {
    const char* numeral;
    Dictionary name;
    float x;
    float y;
    engine::Button* miniMapUI::*button;
    engine::Label* miniMapUI::*level;
};

// Drawn as the unlock paths run: the first crypt at the bottom, each opening the ones above it.
constexpr std::array<CryptSlot, 7> Crypts{{
    {"I", Dictionary::ZoneName0, 260.0f, 470.0f, &miniMapUI::cript0, &miniMapUI::cript0Level},
    {"II", Dictionary::ZoneName1, 80.0f, 340.0f, &miniMapUI::cript1, &miniMapUI::cript1Level},
    {"III", Dictionary::ZoneName2, 440.0f, 340.0f, &miniMapUI::cript2, &miniMapUI::cript2Level},
    {"IV", Dictionary::ZoneName3, 80.0f, 210.0f, &miniMapUI::cript3, &miniMapUI::cript3Level},
    {"V", Dictionary::ZoneName4, 440.0f, 210.0f, &miniMapUI::cript4, &miniMapUI::cript4Level},
    {"VI", Dictionary::ZoneName5, 80.0f, 80.0f, &miniMapUI::cript5, &miniMapUI::cript5Level},
    {"VII", Dictionary::ZoneName6, 440.0f, 80.0f, &miniMapUI::cript6, &miniMapUI::cript6Level},
}};

void BuildCryptButton(RestZoneParts& parts, engine::GameObject& panel, const CryptSlot& slot, int id) {
    miniMapUI& map = *parts.map;
    engine::Button& button =
        UiBuilder::PictureButton(parts.scene, &panel, "Cript" + std::to_string(id),
                                 UiPlace::In(slot.x, slot.y, 220.0f, 100.0f), ButtonColor);
    button.onClick.AddListener([&map, id] { map.SelectCript(id); });
    button.gameObject().AddComponent<btnClickSound>();
    UiBuilder::Text(parts.scene, &button.gameObject(), "number", UiPlace::In(6.0f, 4.0f, 60.0f, 50.0f),
                    slot.numeral, TitleFont);
    UiBuilder::Translated(parts.scene, &button.gameObject(), "name", UiPlace::In(70.0f, 4.0f, 144.0f, 54.0f),
                          slot.name, 18.0f);
    UiBuilder::Text(parts.scene, &button.gameObject(), "levelIcon", UiPlace::In(6.0f, 58.0f, 60.0f, 36.0f),
                    "★", ButtonFont)
        .color = MarkerColor;
    // The map never touches this button's state and shows it only once its crypt is complete, and a
    // complete crypt has no spawn points to enter.
    button.interactable = id != 6;
    map.*slot.button = &button;
    map.*slot.level = &UiBuilder::Text(parts.scene, &button.gameObject(), "level",
                                       UiPlace::In(70.0f, 58.0f, 144.0f, 36.0f), "0", ButtonFont);
}

void BuildInfo(RestZoneParts& parts, engine::GameObject& panel) {
    miniMapUI& map = *parts.map;
    engine::Image& info = UiBuilder::Panel(parts.scene, &panel, "CriptInfo",
                                           UiPlace::In(720.0f, 66.0f, 444.0f, 514.0f), BoxColor);
    map.criptInfo = &info.gameObject();
    parts.hub.mapPanelInfo = &info.gameObject();
    map.criptTitle = &UiBuilder::Text(parts.scene, &info.gameObject(), "CriptTitle",
                                      UiPlace::In(16.0f, 10.0f, 412.0f, 50.0f), "", 28.0f);
    map.criptDescription = &UiBuilder::Text(parts.scene, &info.gameObject(), "CriptDescription",
                                            UiPlace::In(16.0f, 68.0f, 412.0f, 340.0f), "", BodyFont,
                                            engine::TextAlignment::UpperLeft);
    engine::Button& start = UiBuilder::CaptionButton(parts.scene, &info.gameObject(), "BtnStartRun",
                                                     UiPlace::In(102.0f, 430.0f, 240.0f, 64.0f), AccentColor,
                                                     HubCaption::Start, TitleFont);
    start.onClick.AddListener([&map] { map.StartNewRun(); });
    start.gameObject().AddComponent<btnClickSound>();
}

} // namespace

void BuildRestZoneMapPanel(RestZoneParts& parts) {
    engine::Image& panel = UiBuilder::Panel(parts.scene, &parts.ui, "MapPanel",
                                            UiPlace::Middle(SafeX, 92.0f, 1184.0f, 600.0f), PanelColor);
    parts.hub.mapPanel = &panel.gameObject();
    parts.map = &panel.gameObject().AddComponent<miniMapUI>();
    UiBuilder::Captioned(parts.scene, &panel.gameObject(), "Title", UiPlace::In(20.0f, 10.0f, 300.0f, 46.0f),
                         HubCaption::Crypts, TitleFont, engine::TextAlignment::MiddleLeft);
    for (int id = 0; id < static_cast<int>(Crypts.size()); ++id) {
        BuildCryptButton(parts, panel.gameObject(), Crypts[static_cast<std::size_t>(id)], id);
    }
    BuildInfo(parts, panel.gameObject());
}
