/*
 * Puts each tag's label at the screen position of its station and decides once per LateUpdate
 * whether the room is in plain view. The tags are hidden while the hub's back button is active or
 * the shop, settings or loot view is open. A missing hub or back button hides them too, while a
 * missing shop or loot view counts as closed.
 */
#include "scenes/RestZoneStationLabels.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "hub/baseUIManager.h"
#include "hub/shopManagerUI.h"
#include "model/GameManager.h"

using Assets::Scriptts::Models::GameManager;

void RestZoneStationLabels::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    const bool normalView = hub != nullptr && hub->btnBack != nullptr && !hub->btnBack->ActiveSelf() &&
                            (shop == nullptr || !shop->IsShopOpen()) && !GameManager::IsSettingsOpen &&
                            (lootView == nullptr || !lootView->ActiveSelf());
    for (const Tag& tag : tags) {
        const bool shown = normalView && camera != nullptr && tag.station->ActiveInHierarchy();
        tag.label->SetActive(shown);
        // A null camera also ends here, so the projection below has one to call.
        if (!shown) {
            continue;
        }
        const glm::vec3 screen =
            camera->WorldToScreenPoint(tag.station->transform().Position(), engine::Screen::Size());
        tag.label->GetComponent<engine::RectTransform>()->anchoredPosition =
            engine::Canvas::WindowToCanvas({screen.x, screen.y});
    }
}

void RestZoneStationLabels::TapStation(engine::GameObject& station) {
    for (const auto& component : station.Components()) {
        component->OnTap();
    }
}
