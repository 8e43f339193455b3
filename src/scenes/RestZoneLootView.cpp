/*
 * Builds the chest's loot window: a hidden panel with a title, one row per entry of LootIcons and
 * a Close button. The rows are appended to the chest's listItem and the panel is stored as its
 * lootView, so the chest can fill and show them. parts.chest and parts.layout must be set
 * beforehand. The station labels get the panel too, if their component is already on parts.ui.
 */
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "hub/chestLoot.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneStationLabels.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiLayout.h"
#include "texts/btnClickSound.h"

#include <array>
#include <string>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

// In item-id order, one row per loot item.
constexpr std::array<engine::PictureId, 7> LootIcons{
    engine::PictureId::Coin,          engine::PictureId::LuminicGem, engine::PictureId::SpectralRock,
    engine::PictureId::ElementalRock, engine::PictureId::BonePart,   engine::PictureId::SpectralFeather,
    engine::PictureId::DeadEye};

// Upright the rows run across the window, texts at the smallest a phone held upright shows.
constexpr float TallFont = 44.0f;
constexpr float TallRowTop = 120.0f;
// A row is 116 high, which leaves a gap of 10 to the next one.
constexpr float TallRowPitch = 126.0f;
constexpr float TallRowWidth = 1160.0f;
constexpr float TallRowHeight = 116.0f;
// Follows the number of rows: with seven it is 120 + 7 * 126 + 30 = 1032.
constexpr float TallClose = TallRowTop + static_cast<float>(LootIcons.size()) * TallRowPitch + 30.0f;

// Appends to listItem, so the calls must come in ascending id from 0 for an index in that list to
// match the item id. The id also picks the icon and has to be below LootIcons.size().
void BuildRow(RestZoneParts& parts, engine::GameObject& view, chestLoot& chest, std::size_t id) {
    engine::Scene& scene = parts.scene;
    UiLayout& layout = *parts.layout;
    const float at = static_cast<float>(id);
    // Children 2 and 3 are the name and the quantity the chest writes.
    const UiPlace wide = UiPlace::In(20.0f, 62.0f + at * 58.0f, 580.0f, 52.0f);
    engine::GameObject& row = UiBuilder::Node(scene, &view, "LootRow" + std::to_string(id), wide);
    layout.Add(row, wide, UiPlace::In(20.0f, TallRowTop + at * TallRowPitch, TallRowWidth, TallRowHeight));
    // The background and the icon are children 0 and 1. Adding, dropping or reordering a child
    // ahead of the texts would shift the ones the chest writes to.
    layout
        .Add(UiBuilder::Panel(scene, &row, "background", UiPlace::Fill(), BoxColor), UiPlace::Fill(),
             UiPlace::Fill())
        .raycastTarget = false;
    const UiPlace icon = UiPlace::In(6.0f, 4.0f, 44.0f, 44.0f);
    layout
        .Add(UiBuilder::Panel(scene, &row, "icon", icon, glm::vec4(1.0f), LootIcons[id]), icon,
             UiPlace::In(12.0f, 18.0f, 80.0f, 80.0f))
        .raycastTarget = false;
    const UiPlace name = UiPlace::In(66.0f, 0.0f, 380.0f, 52.0f);
    layout.Add(UiBuilder::Text(scene, &row, "name", name, "", ButtonFont, engine::TextAlignment::MiddleLeft),
               name, UiPlace::In(110.0f, 0.0f, 850.0f, TallRowHeight), TallFont);
    const UiPlace quantity = UiPlace::In(456.0f, 0.0f, 110.0f, 52.0f);
    layout
        .Add(UiBuilder::Text(scene, &row, "quantity", quantity, "0", ButtonFont), quantity,
             UiPlace::In(970.0f, 0.0f, 180.0f, TallRowHeight), TallFont)
        .color = Grey;
    chest.listItem.push_back(&row);
}

} // namespace

void BuildRestZoneLootView(RestZoneParts& parts) {
    chestLoot& chest = *parts.chest;
    UiLayout& layout = *parts.layout;
    // Upright the height is 1032 + 180 = 1212: the Close button takes 150 of the 180 and 30 stay
    // free below it. In the wide shape the seventh row ends at 62 + 6 * 58 + 52 = 462, above the
    // button at 480.
    engine::Image& view = layout.Add(
        UiBuilder::Panel(parts.scene, &parts.ui, "LootView", UiPlace::Centered(620.0f, 556.0f), PanelColor),
        UiPlace::Centered(620.0f, 556.0f), UiPlace::Centered(1200.0f, TallClose + 180.0f));
    layout.Short(view, UiPlace::Middle(330.0f, ShortPanelTop, 620.0f, 580.0f));
    view.gameObject().SetActive(false);
    chest.lootView = &view.gameObject();
    // The component is there only if BuildRestZoneHud has already run; without it this link is
    // left out and the window still works for the chest.
    if (auto* labels = parts.ui.GetComponent<RestZoneStationLabels>()) {
        labels->lootView = &view.gameObject();
    }
    const UiPlace title = UiPlace::In(20.0f, 10.0f, 580.0f, 46.0f);
    layout.Add(
        UiBuilder::Captioned(parts.scene, &view.gameObject(), "Title", title, HubCaption::Loot, TitleFont),
        title, UiPlace::In(20.0f, 16.0f, TallRowWidth, 90.0f), 56.0f);
    for (std::size_t id = 0; id < LootIcons.size(); ++id) {
        BuildRow(parts, view.gameObject(), chest, id);
    }
    const UiPlace closePlace = UiPlace::In(190.0f, 480.0f, 240.0f, 56.0f);
    // Centred by hand in both shapes: (620 - 240) / 2 = 190 wide and (1200 - 600) / 2 = 300
    // upright.
    engine::Button& close =
        layout.Add(UiBuilder::TranslatedButton(parts.scene, &view.gameObject(), "BtnCloseLoot", closePlace,
                                               AccentColor, Dictionary::OthersCloseLabel, ButtonFont),
                   closePlace, UiPlace::In(300.0f, TallClose, 600.0f, 150.0f), TallFont);
    layout.Short(close, UiPlace::In(190.0f, 484.0f, 240.0f, ShortThumb));
    // The capture refers to the chest component itself, which has to outlive the button.
    close.onClick.AddListener([&chest] { chest.CloseLoot(); });
    close.action = engine::ControlAction::Close;
    close.gameObject().AddComponent<btnClickSound>();
}
