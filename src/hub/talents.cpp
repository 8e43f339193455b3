/*
 * Start looks up the hub and the shop once, and OnTap works from those stored pointers, so a
 * failed lookup leaves the matching fields null.
 */
#include "hub/talents.h"

#include "hub/HubStation.h"
#include "hub/baseUIManager.h"

void talents::Start() {
    if (baseUIManager* hub = HubStation::FindHub(scene(), "talents")) {
        cam = hub->cam;
        btnBack = hub->btnBack;
        btnClose = hub->btnSettings;
        talentsAvailables = hub->talentsAvailables;
        btnShop = hub->btnShop;
    }
    theShop = HubStation::FindShop(scene(), "talents");
}

void talents::OnTap() {
    // Tested before any effect, so a refused tap changes neither camera nor buttons.
    if (!HubStation::TapAllowed(btnBack, theShop)) {
        return;
    }
    HubStation::FireCameraTrigger(cam, "ShowTalentsView");
    HubStation::EnterView(btnBack, btnClose, btnShop);
    if (talentsAvailables != nullptr) {
        talentsAvailables->SetActive(false);
    }
}
