#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "hub/baseUIManager.h"
#include "hub/gameCompleteNotice.h"
#include "hub/miniMapUI.h"
#include "scenes/RestZoneMapLook.h"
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
    {"I", Dictionary::ZoneName0, 200.0f, 466.0f, &miniMapUI::cript0, &miniMapUI::cript0Level},
    {"II", Dictionary::ZoneName1, 30.0f, 336.0f, &miniMapUI::cript1, &miniMapUI::cript1Level},
    {"III", Dictionary::ZoneName2, 370.0f, 336.0f, &miniMapUI::cript2, &miniMapUI::cript2Level},
    {"IV", Dictionary::ZoneName3, 30.0f, 206.0f, &miniMapUI::cript3, &miniMapUI::cript3Level},
    {"V", Dictionary::ZoneName4, 370.0f, 206.0f, &miniMapUI::cript4, &miniMapUI::cript4Level},
    {"VI", Dictionary::ZoneName5, 30.0f, 76.0f, &miniMapUI::cript5, &miniMapUI::cript5Level},
    {"VII", Dictionary::ZoneName6, 370.0f, 76.0f, &miniMapUI::cript6, &miniMapUI::cript6Level},
}};

constexpr float CryptWidth = 310.0f;
constexpr float CryptHeight = 120.0f;

void BuildCryptButton(RestZoneParts& parts, engine::GameObject& panel, const CryptSlot& slot, int id,
                      RestZoneMapLook& look) {
    miniMapUI& map = *parts.map;
    engine::Button& button =
        UiBuilder::PictureButton(parts.scene, &panel, "Cript" + std::to_string(id),
                                 UiPlace::In(slot.x, slot.y, CryptWidth, CryptHeight), ButtonColor);
    engine::GameObject& face = button.gameObject();
    button.onClick.AddListener([&map, id] { map.SelectCript(id); });
    face.AddComponent<btnClickSound>();
    UiBuilder::Text(parts.scene, &face, "number", UiPlace::In(8.0f, 4.0f, 70.0f, 52.0f), slot.numeral,
                    TitleFont);
    UiBuilder::Translated(parts.scene, &face, "name", UiPlace::In(80.0f, 4.0f, CryptWidth - 88.0f, 52.0f),
                          slot.name, ButtonFont);
    engine::Label& levelIcon = UiBuilder::Text(parts.scene, &face, "levelIcon",
                                               UiPlace::In(8.0f, 58.0f, 70.0f, 56.0f), "★", TitleFont);
    levelIcon.color = MarkerColor;
    // The map never touches this button's state and shows it only once its crypt is complete, and a
    // complete crypt has no spawn points to enter.
    button.interactable = id != 6;
    map.*slot.button = &button;
    map.*slot.level = &UiBuilder::Text(parts.scene, &face, "level",
                                       UiPlace::In(80.0f, 58.0f, CryptWidth - 88.0f, 56.0f), "0", TitleFont);
    // Beside the button, not in it, so its disabled look does not fade what opens it.
    const std::string prefix = "Cript" + std::to_string(id);
    engine::Image& lock =
        UiBuilder::Panel(parts.scene, &panel, prefix + "Lock",
                         UiPlace::In(slot.x + CryptWidth - 44.0f, slot.y + 10.0f, 34.0f, 34.0f),
                         glm::vec4(1.0f), engine::PictureId::Lock);
    lock.raycastTarget = false;
    engine::Label& requisite =
        UiBuilder::Text(parts.scene, &panel, prefix + "Requisite",
                        UiPlace::In(slot.x + 10.0f, slot.y + 54.0f, CryptWidth - 20.0f, 62.0f), "", BodyFont,
                        engine::TextAlignment::UpperLeft);
    requisite.color = {1.0f, 0.80f, 0.55f, 1.0f};
    look.crypts.push_back({id, &face, &levelIcon.gameObject(), &(map.*slot.level)->gameObject(),
                           &lock.gameObject(), &requisite});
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

// Where the picked crypt's info would stand, since no crypt can be picked any more.
void BuildGameComplete(RestZoneParts& parts, engine::GameObject& panel) {
    engine::Image& box = UiBuilder::Panel(parts.scene, &panel, "GameComplete",
                                          UiPlace::In(720.0f, 66.0f, 444.0f, 514.0f), BoxColor);
    UiBuilder::Captioned(parts.scene, &box.gameObject(), "text", UiPlace::In(24.0f, 24.0f, 396.0f, 466.0f),
                         HubCaption::GameComplete, TitleFont);
    box.gameObject().SetActive(false);
    panel.AddComponent<gameCompleteNotice>().notice = &box.gameObject();
}

} // namespace

void BuildRestZoneMapPanel(RestZoneParts& parts) {
    engine::Image& panel = UiBuilder::Panel(parts.scene, &parts.ui, "MapPanel",
                                            UiPlace::Middle(SafeX, 92.0f, 1184.0f, 600.0f), PanelColor);
    parts.hub.mapPanel = &panel.gameObject();
    parts.map = &panel.gameObject().AddComponent<miniMapUI>();
    UiBuilder::Captioned(parts.scene, &panel.gameObject(), "Title", UiPlace::In(20.0f, 10.0f, 300.0f, 46.0f),
                         HubCaption::Crypts, TitleFont, engine::TextAlignment::MiddleLeft);
    auto& look = panel.gameObject().AddComponent<RestZoneMapLook>();
    for (int id = 0; id < static_cast<int>(Crypts.size()); ++id) {
        BuildCryptButton(parts, panel.gameObject(), Crypts[static_cast<std::size_t>(id)], id, look);
    }
    BuildInfo(parts, panel.gameObject());
    BuildGameComplete(parts, panel.gameObject());
}
