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
        UiBuilder::Node(scene, &view, "LootRow" + std::to_string(id),
                        UiPlace::In(20.0f, 62.0f + static_cast<float>(id) * 58.0f, 580.0f, 52.0f));
    UiBuilder::Panel(scene, &row, "background", UiPlace::In(0.0f, 0.0f, 580.0f, 52.0f), BoxColor)
        .raycastTarget = false;
    UiBuilder::Panel(scene, &row, "icon", UiPlace::In(6.0f, 4.0f, 44.0f, 44.0f), glm::vec4(1.0f),
                     LootIcons[id])
        .raycastTarget = false;
    UiBuilder::Text(scene, &row, "name", UiPlace::In(66.0f, 0.0f, 380.0f, 52.0f), "", ButtonFont,
                    engine::TextAlignment::MiddleLeft);
    UiBuilder::Text(scene, &row, "quantity", UiPlace::In(456.0f, 0.0f, 110.0f, 52.0f), "0", ButtonFont)
        .color = Grey;
    chest.listItem.push_back(&row);
}

} // namespace

void BuildRestZoneLootView(RestZoneParts& parts) {
    chestLoot& chest = *parts.chest;
    engine::Image& view =
        UiBuilder::Panel(parts.scene, &parts.ui, "LootView", UiPlace::Centered(620.0f, 556.0f), PanelColor);
    view.gameObject().SetActive(false);
    chest.lootView = &view.gameObject();
    if (auto* labels = parts.ui.GetComponent<RestZoneStationLabels>()) {
        labels->lootView = &view.gameObject();
    }
    UiBuilder::Captioned(parts.scene, &view.gameObject(), "Title", UiPlace::In(20.0f, 10.0f, 580.0f, 46.0f),
                         HubCaption::Loot, TitleFont);
    for (std::size_t id = 0; id < LootIcons.size(); ++id) {
        BuildRow(parts.scene, view.gameObject(), chest, id);
    }
    engine::Button& close = UiBuilder::TranslatedButton(
        parts.scene, &view.gameObject(), "BtnCloseLoot", UiPlace::In(190.0f, 480.0f, 240.0f, 56.0f),
        AccentColor, Dictionary::OthersCloseLabel, ButtonFont);
    close.onClick.AddListener([&chest] { chest.CloseLoot(); });
    close.action = engine::ControlAction::Close;
    close.gameObject().AddComponent<btnClickSound>();
}
