/*
 * Puts the hub's standing controls on parts.ui: the station tags first, then the Back, Settings
 * and Shop buttons, the talents marker and the diary panel. The corner buttons are built at their
 * wide place, handed to the layout with an upright one and then given a short one, and their
 * objects are stored in the hub manager. parts.layout must be set beforehand.
 * BuildRestZoneLootView looks for the RestZoneStationLabels component added here, so this has to
 * run first for the tags to learn of the loot view.
 */
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "hub/baseUIManager.h"
#include "hub/shopManagerUI.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneStationLabels.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiLayout.h"
#include "texts/btnClickSound.h"

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

// The station string does two jobs: it finds the object in the scene and, after "Tag", names its
// button, so "Chest" gives "TagChest".
struct StationTag {
    const char* station;
    HubCaption caption;
    engine::PictureId picture;
};

constexpr StationTag StationTags[] = {
    {"TalentTree", HubCaption::TalentTree, engine::PictureId::Talent},
    {"AlchemyTable", HubCaption::AlchemyTable, engine::PictureId::Flask},
    {"Diary", HubCaption::Diary, engine::PictureId::Book},
    {"CryptMap", HubCaption::CryptMap, engine::PictureId::Map},
    {"Chest", HubCaption::Chest, engine::PictureId::Chest},
};

// Under the panels, so an open panel covers them.
void BuildStationLabels(RestZoneParts& parts) {
    auto& labels = parts.ui.AddComponent<RestZoneStationLabels>();
    labels.hub = &parts.hub;
    labels.shop = &parts.shop;
    for (const StationTag& tag : StationTags) {
        engine::GameObject* station = parts.scene.Find(tag.station);
        // A station that the scene does not have gets no tag; the others are still built.
        if (station == nullptr) {
            continue;
        }
        UiPlace place = UiPlace::In(0.0f, 0.0f, 176.0f, 50.0f);
        place.pivot = {0.5f, 0.0f};
        // Upright the room is narrow: the tags grow to a thumb's height and the smallest text a phone
        // shows, and no wider, so neighbours stay apart.
        UiPlace tall = UiPlace::In(0.0f, 0.0f, 260.0f, 140.0f);
        // The three shapes share one pivot, so a tag grows about the same point of its rect when
        // the window changes shape.
        tall.pivot = place.pivot;
        engine::Button& pill =
            parts.layout->Add(UiBuilder::PictureButton(parts.scene, &parts.ui,
                                                       std::string("Tag") + tag.station, place, StationColor),
                              place, tall);
        UiPlace low = UiPlace::In(0.0f, 0.0f, 176.0f, ShortThumb);
        low.pivot = place.pivot;
        parts.layout->Short(pill, low);
        // The station pointer is copied into the listener, as the loop variable is gone by the
        // time of a tap. The station itself has to live as long as its button.
        pill.onClick.AddListener([station] { RestZoneStationLabels::TapStation(*station); });
        pill.gameObject().AddComponent<btnClickSound>();
        const UiPlace icon = UiPlace::In(6.0f, 5.0f, 40.0f, 40.0f);
        parts.layout
            ->Add(
                UiBuilder::Panel(parts.scene, &pill.gameObject(), "icon", icon, glm::vec4(1.0f), tag.picture),
                icon, UiPlace::In(6.0f, 36.0f, 68.0f, 68.0f))
            .raycastTarget = false;
        // Found by the name the panel was given just above, so the two strings must stay the same.
        // The label below is looked up in the same way.
        parts.layout->Short(*pill.gameObject().Find("icon"), UiPlace::In(6.0f, 20.0f, 40.0f, 40.0f));
        // One line: a name broken in two reads worse than one a little past its tag on a narrow screen.
        const UiPlace label = UiPlace::In(46.0f, 0.0f, 124.0f, 50.0f);
        parts.layout
            ->Add(UiBuilder::Captioned(parts.scene, &pill.gameObject(), "label", label, tag.caption,
                                       ButtonFont),
                  label, UiPlace::In(76.0f, 0.0f, 180.0f, 140.0f), 44.0f)
            .wrap = false;
        parts.layout->Short(*pill.gameObject().Find("label"), UiPlace::In(46.0f, 0.0f, 124.0f, ShortThumb));
        // Pairs the station with its tag, so the labels component knows which tag belongs to which
        // object.
        labels.tags.push_back({station, &pill.gameObject()});
    }
}

} // namespace

void BuildRestZoneHud(RestZoneParts& parts) {
    // Comes before the other widgets on the same parent, which keeps the tags beneath them.
    BuildStationLabels(parts);
    engine::Scene& scene = parts.scene;
    baseUIManager& hub = parts.hub;

    // Upright the corner buttons grow to a thumb's size and the smallest text a phone shows.
    constexpr float TallFont = 44.0f;
    constexpr float TallCorner = 140.0f;
    // Add takes a widget, its wide place, its upright place and, for texts, the upright font size,
    // and hands the widget back. Short then sets the place for a phone on its side.
    UiLayout& layout = *parts.layout;
    const UiPlace backPlace = UiPlace::In(SafeX, SafeY, 180.0f, 52.0f);
    engine::Button& back = layout.Add(UiBuilder::CaptionButton(scene, &parts.ui, "BtnBack", backPlace,
                                                               ButtonColor, HubCaption::Back, ButtonFont),
                                      backPlace, UiPlace::In(SafeX, SafeY, 360.0f, TallCorner), TallFont);
    layout.Short(back, UiPlace::In(SafeX, ShortSafeY, 200.0f, ShortThumb));
    // Since hub is itself a reference, the capture refers to the manager and not to a local of
    // this function, so it stays valid after the return as long as the manager lives.
    back.onClick.AddListener([&hub] { hub.BtnBack(); });
    back.action = engine::ControlAction::Back;
    back.gameObject().AddComponent<btnClickSound>();
    hub.btnBack = &back.gameObject();

    // Bound to the settings menu once it exists.
    const UiPlace settingsPlace = UiPlace::TopRight(SafeX, SafeY, 170.0f, 52.0f);
    engine::Button& settings =
        layout.Add(UiBuilder::CaptionButton(scene, &parts.ui, "BtnSettings", settingsPlace, ButtonColor,
                                            HubCaption::Settings, ButtonFont),
                   settingsPlace, UiPlace::TopRight(SafeX, SafeY, 340.0f, TallCorner), TallFont);
    layout.Short(settings, UiPlace::TopRight(SafeX, ShortSafeY, 190.0f, ShortThumb));
    settings.action = engine::ControlAction::Settings;
    settings.gameObject().AddComponent<btnClickSound>();
    hub.btnSettings = &settings.gameObject();

    const UiPlace shopPlace = UiPlace::TopRight(SafeX + 190.0f, SafeY, 170.0f, 52.0f);
    // The offset clears the Settings button to its right: 170 wide plus a gap of 20 makes 190.
    // Upright it is 340 + 30 = 370, and short 190 + 20 = 210. A change to the Settings width has
    // to be carried over to all three.
    engine::Button& shop =
        layout.Add(UiBuilder::TranslatedButton(scene, &parts.ui, "BtnShop", shopPlace, AccentColor,
                                               Dictionary::ShopTitle, ButtonFont),
                   shopPlace, UiPlace::TopRight(SafeX + 370.0f, SafeY, 340.0f, TallCorner), TallFont);
    layout.Short(shop, UiPlace::TopRight(SafeX + 210.0f, ShortSafeY, 190.0f, ShortThumb));
    shopManagerUI& shopUi = parts.shop;
    shop.onClick.AddListener([&shopUi] { shopUi.SwapShopState(); });
    // This button is given the shop's own sound in place of the component's default.
    shop.gameObject().AddComponent<btnClickSound>().sound = GameSounds::ShopOpen;
    hub.btnShop = &shop.gameObject();
    // The shop manager holds the button's Image, to set its picture, while the hub holds the
    // GameObject of the same button.
    parts.shop.btnShop = shop.gameObject().GetComponent<engine::Image>();
    parts.shop.shopClose = engine::PictureId::ShopClosed;
    parts.shop.shopOpen = engine::PictureId::ShopOpen;
    // Sets the closed picture at once, so the button has one before the first tap. Both btnShop
    // and shopClose must be assigned by now.
    parts.shop.btnShop->picture = parts.shop.shopClose;

    // Wide, at the top between the corner buttons, where no panel covers it in a window wider than the
    // reference; upright the top is full, and it keeps to the bottom-left corner.
    const UiPlace markerPlace = UiPlace::Canvas(500.0f, SafeY, 280.0f, 52.0f, {0.5f, 0.0f});
    engine::Image& marker = layout.Add(UiBuilder::Panel(scene, &parts.ui, "TalentsAvailables", markerPlace,
                                                        MarkerColor, engine::PictureId::Talent),
                                       markerPlace, UiPlace::BottomLeft(SafeX, SafeY, 560.0f, 100.0f));
    // The short place keeps the wide x and width, so the marker's middle stays at 500 + 280 / 2 =
    // 640; only its top and height change.
    layout.Short(marker, UiPlace::Canvas(500.0f, ShortSafeY, 280.0f, ShortThumb, {0.5f, 0.0f}));
    marker.raycastTarget = false;
    engine::Label& note = UiBuilder::Captioned(scene, &marker.gameObject(), "label", UiPlace::Fill(),
                                               HubCaption::TalentsToSpend, ButtonFont);
    // The text fills the marker in either shape; it is registered for the sake of its upright font
    // size.
    layout.Add(note, UiPlace::Fill(), UiPlace::Fill(), TallFont);
    note.color = {0.1f, 0.05f, 0.0f, 1.0f};
    hub.talentsAvailables = &marker.gameObject();

    // The diary has no page of its own yet; the hub only ever hides it.
    engine::Image& diary = UiBuilder::Panel(scene, &parts.ui, "DiaryPanel",
                                            UiPlace::Middle(SafeX, 92.0f, 1184.0f, 600.0f), PanelColor);
    layout.Short(diary, UiPlace::Middle(SafeX, ShortPanelTop, 1184.0f, ShortPanelHeight));
    hub.diaryPanel = &diary.gameObject();
}
