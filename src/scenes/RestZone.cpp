#include "scenes/RestZone.h"

#include "engine/RectTransform.h"
#include "hub/alchemyLabUI.h"
#include "hub/baseUIManager.h"
#include "hub/shopManagerUI.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RunDefeatNotice.h"
#include "scenes/UiLayout.h"

void BuildRestZone(engine::Scene& scene) {
    // First object, first components: the scene entry loads the player before anything reads it.
    engine::GameObject& ui = scene.CreateObject("UI");
    ui.tag = "UI";
    ui.AddComponent<engine::RectTransform>().Stretch();
    baseUIManager& hub = ui.AddComponent<baseUIManager>();
    shopManagerUI& shop = ui.AddComponent<shopManagerUI>();
    alchemyLabUI& lab = ui.AddComponent<alchemyLabUI>();
    RestZoneParts parts{scene, ui, hub, shop, lab};
    parts.layout = &ui.AddComponent<UiLayout>();

    BuildRestZoneAudio(parts);
    BuildRestZoneRoom(parts);
    // Back to front: later widgets are drawn over earlier ones and take taps first.
    BuildRestZoneHud(parts);
    BuildRestZoneTalentsPanel(parts);
    BuildRestZoneAlchemyPanel(parts);
    BuildRestZoneMapPanel(parts);
    BuildRestZoneLootView(parts);
    BuildRestZoneShopPanel(parts);
    BuildRestZoneSettingsPanel(parts);
    BuildRestZoneNotices(parts);
    BuildRestZoneTransition(parts);
    BuildRunDefeatNotice(scene, ui, *parts.layout);
}
