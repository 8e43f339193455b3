/*
 * Shared, stateless steps for the hub stations: look up the UI components, decide whether a tap
 * counts, then switch the camera and the buttons. The lookups scan the scene by tag and return
 * null after a warning, and the later steps accept those nulls. EnterView switches on the back
 * button, which TapAllowed reads as being inside a view, so one station's tap blocks further taps
 * until that button is hidden again.
 */
#include "hub/HubStation.h"

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "hub/baseUIManager.h"
#include "hub/shopManagerUI.h"
#include "model/GameManager.h"
#include "platform/Log.h"

using namespace Assets::Scriptts::Models;

baseUIManager* HubStation::FindHub(engine::Scene& scene, const std::string& who) {
    engine::GameObject* ui = scene.FindWithTag("UI");
    baseUIManager* hub = ui != nullptr ? ui->GetComponent<baseUIManager>() : nullptr;
    if (hub == nullptr) {
        platform::Log::Warning(who + ": no baseUIManager on an object tagged UI");
    }
    return hub;
}

shopManagerUI* HubStation::FindShop(engine::Scene& scene, const std::string& who) {
    engine::GameObject* ui = scene.FindWithTag("UI");
    shopManagerUI* shop = ui != nullptr ? ui->GetComponent<shopManagerUI>() : nullptr;
    if (shop == nullptr) {
        platform::Log::Warning(who + ": no shopManagerUI on an object tagged UI");
    }
    return shop;
}

// A missing button or shop doesn't block the tap: null counts as hidden or closed. The settings
// state is a static flag on GameManager, so it needs no pointer.
bool HubStation::TapAllowed(const engine::GameObject* btnBack, const shopManagerUI* theShop) {
    if (btnBack != nullptr && btnBack->ActiveSelf()) {
        return false;
    }
    if (theShop != nullptr && theShop->IsShopOpen()) {
        return false;
    }
    return !GameManager::IsSettingsOpen;
}

// Each pointer is checked on its own, so one missing button doesn't stop the others from
// switching.
void HubStation::EnterView(engine::GameObject* btnBack, engine::GameObject* settingsButton,
                           engine::GameObject* shopButton) {
    if (btnBack != nullptr) {
        btnBack->SetActive(true);
    }
    if (settingsButton != nullptr) {
        settingsButton->SetActive(false);
    }
    if (shopButton != nullptr) {
        shopButton->SetActive(false);
    }
}

void HubStation::FireCameraTrigger(engine::Camera* cam, const std::string& trigger) {
    engine::Animator* animator =
        cam != nullptr ? cam->gameObject().GetComponent<engine::Animator>() : nullptr;
    if (animator == nullptr) {
        platform::Log::Warning("hub camera has no animator for the trigger " + trigger);
        return;
    }
    // The latest view asked for wins, also when a return and a new station fall in the same frame.
    for (const char* view : {"ShowTalentsView", "ShowAlchemyView", "ShowMapView", "ReturnToNormalView"}) {
        // The requested trigger is left alone and the other listed views are cleared. With
        // ReturnToNormalView still set, asking for ShowAlchemyView leaves only the latter. A new
        // view has to join this list, or its pending trigger would survive a later request.
        if (trigger != view && animator->IsTriggerSet(view)) {
            animator->ResetTrigger(view);
        }
    }
    animator->SetTrigger(trigger);
}
