/*
 * Makes the map a hub station: an allowed tap starts the camera flight and switches the buttons,
 * while mainCameraController opens the panel on arrival.
 */
#include "hub/miniMap.h"

#include "hub/HubStation.h"
#include "hub/baseUIManager.h"

void miniMap::Start() {
    if (baseUIManager* hub = HubStation::FindHub(scene(), "miniMap")) {
        cam = hub->cam;
        btnBack = hub->btnBack;
        btnClose = hub->btnSettings;
        btnShop = hub->btnShop;
    }
    theShop = HubStation::FindShop(scene(), "miniMap");
}

void miniMap::OnTap() {
    if (!HubStation::TapAllowed(btnBack, theShop)) {
        return;
    }
    HubStation::FireCameraTrigger(cam, "ShowMapView");
    HubStation::EnterView(btnBack, btnClose, btnShop);
}
