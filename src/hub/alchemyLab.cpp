/*
 * Caches the hub's references once in Start, then lets a permitted tap start the camera move and
 * swap the hub buttons.
 */
#include "hub/alchemyLab.h"

#include "hub/HubStation.h"
#include "hub/baseUIManager.h"

void alchemyLab::Start() {
    if (baseUIManager* hub = HubStation::FindHub(scene(), "alchemyLab")) {
        cam = hub->cam;
        btnBack = hub->btnBack;
        btnSettings = hub->btnSettings;
        btnShop = hub->btnShop;
    }
    // Looked up separately from the hub, so either can be missing without losing the other.
    theShop = HubStation::FindShop(scene(), "alchemyLab");
}

void alchemyLab::OnTap() {
    if (!HubStation::TapAllowed(btnBack, theShop)) {
        return;
    }
    HubStation::FireCameraTrigger(cam, "ShowAlchemyView");
    HubStation::EnterView(btnBack, btnSettings, btnShop);
}
