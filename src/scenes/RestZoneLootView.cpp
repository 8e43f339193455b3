#include "hub/chestLoot.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/RestZoneWidgets.h"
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

void BuildRow(engine::Scene& scene, engine::GameObject& view, chestLoot& chest, std::size_t id) {
    // Children 2 and 3 are the name and the quantity the chest writes.
    engine::GameObject& row =
        RestZoneWidgets::Node(scene, view, "LootRow" + std::to_string(id),
                              RestZonePlace::At(20.0f, 62.0f + id * 58.0f, 580.0f, 52.0f));
    RestZoneWidgets::Panel(scene, row, "background", RestZonePlace::At(0.0f, 0.0f, 580.0f, 52.0f), BoxColor)
        .raycastTarget = false;
    RestZoneWidgets::Panel(scene, row, "icon", RestZonePlace::At(6.0f, 4.0f, 44.0f, 44.0f), glm::vec4(1.0f),
                           LootIcons[id])
        .raycastTarget = false;
    RestZoneWidgets::Text(scene, row, "name", RestZonePlace::At(66.0f, 0.0f, 380.0f, 52.0f), "", ButtonFont,
                          engine::TextAlignment::MiddleLeft);
    RestZoneWidgets::Text(scene, row, "quantity", RestZonePlace::At(456.0f, 0.0f, 110.0f, 52.0f), "0",
                          ButtonFont)
        .color = Grey;
    chest.listItem.push_back(&row);
}

} // namespace

void BuildRestZoneLootView(RestZoneParts& parts) {
    chestLoot& chest = *parts.chest;
    engine::Image& view = RestZoneWidgets::Panel(parts.scene, parts.ui, "LootView",
                                                 RestZonePlace::Centered(620.0f, 556.0f), PanelColor);
    view.gameObject().SetActive(false);
    chest.lootView = &view.gameObject();
    RestZoneWidgets::Captioned(parts.scene, view.gameObject(), "Title",
                               RestZonePlace::At(20.0f, 10.0f, 580.0f, 46.0f), HubCaption::Loot, TitleFont);
    for (std::size_t id = 0; id < LootIcons.size(); ++id) {
        BuildRow(parts.scene, view.gameObject(), chest, id);
    }
    engine::Button& close = RestZoneWidgets::TranslatedButton(
        parts.scene, view.gameObject(), "BtnCloseLoot", RestZonePlace::At(190.0f, 480.0f, 240.0f, 56.0f),
        AccentColor, Dictionary::OthersCloseLabel, ButtonFont);
    close.onClick.AddListener([&chest] { chest.CloseLoot(); });
    close.action = engine::ControlAction::Close;
    close.gameObject().AddComponent<btnClickSound>();
}
