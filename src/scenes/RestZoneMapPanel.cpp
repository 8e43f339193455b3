/*
 * Builds the crypt map: a panel with seven crypt buttons, an info box with the Start button, and a
 * game-complete box in the same spot. Measures come from three MapShape tables, Wide, Tall and
 * Short, so a widget's places are mostly read from the same field of each. The widgets are stored
 * in miniMapUI, which handles picking a crypt and starting a run, and in RestZoneMapLook, which
 * swaps a crypt's level for a lock and its requisite. The panel's miniMapUI must exist before the
 * builders run, since they read parts.map.
 */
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
#include "scenes/UiLayout.h"
#include "texts/btnClickSound.h"

#include <array>
#include <string>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

// One crypt's fixed data. Its index in Crypts is the crypt's id, which goes to SelectCript and
// into the object names, so the order of the table matters. The two member pointers tell which
// miniMapUI fields receive the button and the level text.
struct CryptSlot {
    const char* numeral;
    Dictionary name;
    // Column 0 or 1 (0.5: between them), row 0 at the top.
    float column;
    int row;
    engine::Button* miniMapUI::*button;
    engine::Label* miniMapUI::*level;
};

// Drawn as the unlock paths run: the first crypt at the bottom, each opening the ones above it.
constexpr std::array<CryptSlot, 7> Crypts{{
    {"I", Dictionary::ZoneName0, 0.5f, 3, &miniMapUI::cript0, &miniMapUI::cript0Level},
    {"II", Dictionary::ZoneName1, 0.0f, 2, &miniMapUI::cript1, &miniMapUI::cript1Level},
    {"III", Dictionary::ZoneName2, 1.0f, 2, &miniMapUI::cript2, &miniMapUI::cript2Level},
    {"IV", Dictionary::ZoneName3, 0.0f, 1, &miniMapUI::cript3, &miniMapUI::cript3Level},
    {"V", Dictionary::ZoneName4, 1.0f, 1, &miniMapUI::cript4, &miniMapUI::cript4Level},
    {"VI", Dictionary::ZoneName5, 0.0f, 0, &miniMapUI::cript5, &miniMapUI::cript5Level},
    {"VII", Dictionary::ZoneName6, 1.0f, 0, &miniMapUI::cript6, &miniMapUI::cript6Level},
}};

// A text's place and size.
struct TextSpot {
    UiPlace place;
    float font;
};

// Where everything of the map stands: beside each other in a wide window, the crypts over the info box
// upright, with texts at the smallest a phone held upright shows and buttons a thumb can hit.
struct MapShape {
    UiPlace panel;
    TextSpot title;
    // Top-left corner of the slot at column 0, row 0, in the panel's coordinates.
    glm::vec2 firstCrypt;
    // Step from one slot to the next: x per column, y per row. It has to exceed the crypt's size
    // for a gap to remain.
    glm::vec2 cryptPitch;
    glm::vec2 crypt;
    TextSpot numeral;
    TextSpot name;
    TextSpot levelIcon;
    TextSpot level;
    // Inside the crypt's rect, though kept beside the button (see BuildCryptButton).
    UiPlace lock;
    // Measured from the crypt's corner like the lock, and moved into the panel's coordinates by
    // Beside.
    TextSpot requisite;
    UiPlace info;
    TextSpot infoTitle;
    TextSpot description;
    TextSpot start;
    TextSpot complete;
};

// Values follow the member order of MapShape. The right column ends at 30 + 340 + 330 = 700, short
// of the info box at 720, and the bottom row at 76 + 3 * 130 + 120 = 586 in a panel 600 high.
// Check both sums when changing a pitch or a size.
const MapShape Wide{UiPlace::Middle(SafeX, 92.0f, 1184.0f, 600.0f),
                    {UiPlace::In(20.0f, 10.0f, 300.0f, 46.0f), TitleFont},
                    {30.0f, 76.0f},
                    {340.0f, 130.0f},
                    {330.0f, 120.0f},
                    {UiPlace::In(6.0f, 4.0f, 60.0f, 52.0f), TitleFont},
                    {UiPlace::In(70.0f, 2.0f, 254.0f, 58.0f), ButtonFont},
                    {UiPlace::In(6.0f, 62.0f, 60.0f, 54.0f), TitleFont},
                    {UiPlace::In(70.0f, 62.0f, 254.0f, 54.0f), TitleFont},
                    UiPlace::In(18.0f, 68.0f, 36.0f, 36.0f),
                    {UiPlace::In(70.0f, 2.0f, 254.0f, 116.0f), 18.0f},
                    UiPlace::In(720.0f, 66.0f, 444.0f, 514.0f),
                    {UiPlace::In(16.0f, 10.0f, 412.0f, 50.0f), 28.0f},
                    {UiPlace::In(16.0f, 68.0f, 412.0f, 340.0f), BodyFont},
                    {UiPlace::In(102.0f, 430.0f, 240.0f, 64.0f), TitleFont},
                    {UiPlace::In(24.0f, 24.0f, 396.0f, 466.0f), TitleFont}};

// The bottom row ends at 110 + 3 * 266 + 250 = 1158, above the info box at 1190, which itself ends
// at 1790 of 1810. Across, the right column ends at 20 + 610 + 590 = 1220 of 1240.
const MapShape Tall{UiPlace::Centered(1240.0f, 1810.0f),
                    {UiPlace::In(30.0f, 16.0f, 800.0f, 80.0f), 56.0f},
                    {20.0f, 110.0f},
                    {610.0f, 266.0f},
                    {590.0f, 250.0f},
                    {UiPlace::In(14.0f, 8.0f, 110.0f, 80.0f), 60.0f},
                    {UiPlace::In(130.0f, 8.0f, 450.0f, 116.0f), 44.0f},
                    {UiPlace::In(14.0f, 140.0f, 110.0f, 96.0f), 60.0f},
                    {UiPlace::In(130.0f, 140.0f, 450.0f, 96.0f), 60.0f},
                    UiPlace::In(516.0f, 14.0f, 60.0f, 60.0f),
                    {UiPlace::In(14.0f, 84.0f, 562.0f, 160.0f), 44.0f},
                    UiPlace::In(20.0f, 1190.0f, 1200.0f, 600.0f),
                    {UiPlace::In(20.0f, 14.0f, 1160.0f, 80.0f), 52.0f},
                    {UiPlace::In(20.0f, 104.0f, 1160.0f, 300.0f), 44.0f},
                    {UiPlace::In(300.0f, 430.0f, 600.0f, 150.0f), 56.0f},
                    {UiPlace::In(24.0f, 24.0f, 1152.0f, 552.0f), 52.0f}};

// On a phone on its side the panel is a little shorter, under the corner buttons: the crypts a little higher.
MapShape ShortOf(MapShape shape) {
    // The top row moves from 76 to 70, so the bottom row ends at 580 instead of 586. The shape is
    // a copy, so Wide keeps its values.
    shape.firstCrypt.y -= 6.0f;
    return shape;
}

// Must stay below Wide: globals of one source file are initialised in the order they are defined,
// and this one copies Wide.
const MapShape Short = ShortOf(Wide);

// Scales the slot's column and row by the pitch. The first crypt, at column 0.5 and row 3, lands
// in Wide at 30 + 0.5 * 340 = 200 and 76 + 3 * 130 = 466.
UiPlace CryptPlace(const CryptSlot& slot, const MapShape& shape) {
    const glm::vec2 at =
        shape.firstCrypt + glm::vec2(slot.column, static_cast<float>(slot.row)) * shape.cryptPitch;
    return UiPlace::In(at.x, at.y, shape.crypt.x, shape.crypt.y);
}

// A place inside the crypt's rect, for what stands on the panel beside the button.
UiPlace Beside(const CryptSlot& slot, const MapShape& shape, UiPlace place) {
    // Shifts by the crypt's corner and keeps the size: the first crypt's lock at (18, 68) goes to
    // (218, 534) in Wide.
    place.position += CryptPlace(slot, shape).position;
    return place;
}

// Labels whose place and size follow the shape; `of` picks the text from a shape.
template <typename Widget> Widget& Shaped(UiLayout& layout, Widget& widget, TextSpot MapShape::*of) {
    // The parentheses are needed because a plain dot binds tighter than the member-pointer
    // operator. No short place is set here: ShortOf changes only firstCrypt, so these spots are
    // the same in Short as in Wide.
    return layout.Add(widget, (Wide.*of).place, (Tall.*of).place, (Tall.*of).font);
}

// Creates the label at the wide place and font, then registers the upright ones from the same
// field, so the two cannot be mixed up. The returned reference is what callers keep for later
// writes.
engine::Label& ShapedText(RestZoneParts& parts, engine::GameObject& parent, const std::string& name,
                          TextSpot MapShape::*of, const std::string& text,
                          engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter) {
    return Shaped(
        *parts.layout,
        UiBuilder::Text(parts.scene, &parent, name, (Wide.*of).place, text, (Wide.*of).font, alignment), of);
}

// Builds one crypt's button with its texts, then the lock and requisite on the panel, and records
// them all in the map and the look. The id must be the slot's index in Crypts.
void BuildCryptButton(RestZoneParts& parts, engine::GameObject& panel, const CryptSlot& slot, int id,
                      RestZoneMapLook& look) {
    miniMapUI& map = *parts.map;
    UiLayout& layout = *parts.layout;
    engine::Button& button =
        layout.Add(UiBuilder::PictureButton(parts.scene, &panel, "Cript" + std::to_string(id),
                                            CryptPlace(slot, Wide), ButtonColor),
                   CryptPlace(slot, Wide), CryptPlace(slot, Tall));
    layout.Short(button, CryptPlace(slot, Short));
    engine::GameObject& face = button.gameObject();
    // The id is copied, so each button keeps its own; the map is held by reference and has to
    // outlive the button.
    button.onClick.AddListener([&map, id] { map.SelectCript(id); });
    face.AddComponent<btnClickSound>();
    ShapedText(parts, face, "number", &MapShape::numeral, slot.numeral);
    Shaped(layout,
           UiBuilder::Translated(parts.scene, &face, "name", Wide.name.place, slot.name, Wide.name.font),
           &MapShape::name);
    engine::Label& levelIcon = ShapedText(parts, face, "levelIcon", &MapShape::levelIcon, "★");
    levelIcon.color = MarkerColor;
    // The map never touches this button's state and shows it only once its crypt is complete, and a
    // complete crypt has no spawn points to enter.
    button.interactable = id != 6;
    // Parsed as map.*(slot.button), so for id 0 this sets map.cript0 and the next line
    // map.cript0Level.
    map.*slot.button = &button;
    map.*slot.level = &ShapedText(parts, face, "level", &MapShape::level, "0");
    // Beside the button, not in it, so its disabled look does not fade what opens it.
    const std::string prefix = "Cript" + std::to_string(id);
    engine::Image& lock =
        layout.Add(UiBuilder::Panel(parts.scene, &panel, prefix + "Lock", Beside(slot, Wide, Wide.lock),
                                    glm::vec4(1.0f), engine::PictureId::Lock),
                   Beside(slot, Wide, Wide.lock), Beside(slot, Tall, Tall.lock));
    // Lock and requisite need short places of their own: standing on the panel, they do not move
    // along with the button when its row shifts up by 6.
    layout.Short(lock, Beside(slot, Short, Short.lock));
    lock.raycastTarget = false;
    engine::Label& requisite = layout.Add(
        UiBuilder::Text(parts.scene, &panel, prefix + "Requisite", Beside(slot, Wide, Wide.requisite.place),
                        "", Wide.requisite.font, engine::TextAlignment::UpperLeft),
        Beside(slot, Wide, Wide.requisite.place), Beside(slot, Tall, Tall.requisite.place),
        Tall.requisite.font);
    layout.Short(requisite, Beside(slot, Short, Short.requisite.place));
    requisite.color = {1.0f, 0.80f, 0.55f, 1.0f};
    // Fields in the order of RestZoneMapLook::Crypt. The level label is read back through the map,
    // so it has to be stored there first. The look uses these pointers without null checks in its
    // late update, so each one must be filled.
    look.crypts.push_back({id, &face, &levelIcon.gameObject(), &(map.*slot.level)->gameObject(),
                           &lock.gameObject(), &requisite, slot.numeral});
}

void BuildInfo(RestZoneParts& parts, engine::GameObject& panel) {
    miniMapUI& map = *parts.map;
    engine::Image& info = parts.layout->Add(
        UiBuilder::Panel(parts.scene, &panel, "CriptInfo", Wide.info, BoxColor), Wide.info, Tall.info);
    engine::GameObject& box = info.gameObject();
    map.criptInfo = &box;
    // The hub gets the same box as the map, so both managers act on one object.
    parts.hub.mapPanelInfo = &box;
    // Starts empty. RestZoneMapLook writes the crypt's numeral here when a picked crypt has left
    // the title empty.
    map.criptTitle = &ShapedText(parts, box, "CriptTitle", &MapShape::infoTitle, "");
    map.criptDescription = &ShapedText(parts, box, "CriptDescription", &MapShape::description, "",
                                       engine::TextAlignment::UpperLeft);
    engine::Button& start =
        Shaped(*parts.layout,
               UiBuilder::CaptionButton(parts.scene, &box, "BtnStartRun", Wide.start.place, AccentColor,
                                        HubCaption::Start, Wide.start.font),
               &MapShape::start);
    // Keeps the wide x and width, centred in the box as 102 + 240 + 102 = 444, but starts 10
    // higher and takes the thumb height.
    parts.layout->Short(start, UiPlace::In(102.0f, 420.0f, 240.0f, ShortThumb));
    start.onClick.AddListener([&map] { map.StartNewRun(); });
    start.gameObject().AddComponent<btnClickSound>();
}

// Where the picked crypt's info would stand, since no crypt can be picked any more.
void BuildGameComplete(RestZoneParts& parts, engine::GameObject& panel) {
    engine::Image& box = parts.layout->Add(
        UiBuilder::Panel(parts.scene, &panel, "GameComplete", Wide.info, BoxColor), Wide.info, Tall.info);
    Shaped(*parts.layout,
           UiBuilder::Captioned(parts.scene, &box.gameObject(), "text", Wide.complete.place,
                                HubCaption::GameComplete, Wide.complete.font),
           &MapShape::complete);
    box.gameObject().SetActive(false);
    // The component goes on the panel and not on the box, which has just been made inactive; it
    // only holds the box as its notice.
    panel.AddComponent<gameCompleteNotice>().notice = &box.gameObject();
}

} // namespace

void BuildRestZoneMapPanel(RestZoneParts& parts) {
    engine::Image& panel = parts.layout->Add(
        UiBuilder::Panel(parts.scene, &parts.ui, "MapPanel", Wide.panel, PanelColor), Wide.panel, Tall.panel);
    parts.layout->Short(panel, UiPlace::Middle(SafeX, ShortPanelTop, 1184.0f, ShortPanelHeight));
    parts.hub.mapPanel = &panel.gameObject();
    // Has to be set before the crypt buttons and the info box are built, as both dereference
    // parts.map.
    parts.map = &panel.gameObject().AddComponent<miniMapUI>();
    Shaped(*parts.layout,
           UiBuilder::Captioned(parts.scene, &panel.gameObject(), "Title", Wide.title.place,
                                HubCaption::Crypts, Wide.title.font, engine::TextAlignment::MiddleLeft),
           &MapShape::title);
    auto& look = panel.gameObject().AddComponent<RestZoneMapLook>();
    // Lets the look read the picked zone and fill in its title; with a null map it would skip the
    // naming and still update the locks.
    look.map = parts.map;
    // Runs over the table in order, so look.crypts ends up in id order, 0 to 6.
    for (int id = 0; id < static_cast<int>(Crypts.size()); ++id) {
        BuildCryptButton(parts, panel.gameObject(), Crypts[static_cast<std::size_t>(id)], id, look);
    }
    BuildInfo(parts, panel.gameObject());
    BuildGameComplete(parts, panel.gameObject());
}
