/*
 * Makes the diary a hub station: it borrows the hub's buttons, and a tap that HubStation allows
 * enters the view without a camera trigger.
 */
#include "hub/diary.h"

#include "hub/HubStation.h"
#include "hub/baseUIManager.h"

void diary::Start() {
    if (baseUIManager* hub = HubStation::FindHub(scene(), "diary")) {
        cam = hub->cam;
        btnBack = hub->btnBack;
        btnClose = hub->btnSettings;
        btnShop = hub->btnShop;
    }
    theShop = HubStation::FindShop(scene(), "diary");
}

void diary::OnTap() {
    if (!HubStation::TapAllowed(btnBack, theShop)) {
        return;
    }
    HubStation::EnterView(btnBack, btnClose, btnShop);
}
