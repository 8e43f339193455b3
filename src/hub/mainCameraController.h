#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

class shopManagerUI;

// On the hub camera: its view animations call back here when the camera reaches a station.
// Registers the operations "ShowTalentsView", "ShowAlchemyView" and "ShowMapView" for those events.
class mainCameraController : public engine::Component {
public:
    engine::GameObject* talentsPanel = nullptr;
    engine::GameObject* alchemyPanel = nullptr;
    engine::GameObject* mapPanel = nullptr;
    shopManagerUI* theShop = nullptr;

    void Awake() override;
    // Copies the panels from the hub UI object.
    void Start() override;

    void ShowTalentsView();
    void ShowAlchemyView();
    void ShowMapView();
    // Only while the shop is closed.
    void ActivePanel(engine::GameObject* panel, bool isActive);
};
