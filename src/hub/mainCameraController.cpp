/*
 * Shows a station's panel when the camera animation reports its arrival, using panels copied from
 * the hub manager at Start.
 */
#include "hub/mainCameraController.h"

#include "hub/HubStation.h"
#include "hub/baseUIManager.h"
#include "hub/shopManagerUI.h"

void mainCameraController::Awake() {
    // These names are what the animation events call, so renaming one here alone would leave its
    // panel closed after the flight.
    RegisterOperation("ShowTalentsView", [this] { ShowTalentsView(); });
    RegisterOperation("ShowAlchemyView", [this] { ShowAlchemyView(); });
    RegisterOperation("ShowMapView", [this] { ShowMapView(); });
}

void mainCameraController::Start() {
    if (baseUIManager* hub = HubStation::FindHub(scene(), "mainCameraController")) {
        talentsPanel = hub->talentsPanel;
        alchemyPanel = hub->alchemyPanel;
        mapPanel = hub->mapPanel;
    }
    theShop = HubStation::FindShop(scene(), "mainCameraController");
}

void mainCameraController::ShowTalentsView() {
    ActivePanel(talentsPanel, true);
}

void mainCameraController::ShowAlchemyView() {
    ActivePanel(alchemyPanel, true);
}

void mainCameraController::ShowMapView() {
    ActivePanel(mapPanel, true);
}

void mainCameraController::ActivePanel(engine::GameObject* panel, bool isActive) {
    // A flight that lands while the shop is open shows nothing.
    if (panel == nullptr || (theShop != nullptr && theShop->IsShopOpen())) {
        return;
    }
    panel->SetActive(isActive);
}
