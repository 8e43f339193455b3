#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class shopManagerUI;

// The talent tree station: a tap flies the camera to the talents screen.
class talents : public engine::Component {
public:
    engine::Camera* cam = nullptr;
    engine::GameObject* btnBack = nullptr;
    // The hub's settings button.
    engine::GameObject* btnClose = nullptr;
    engine::GameObject* talentsAvailables = nullptr;
    engine::GameObject* btnShop = nullptr;
    shopManagerUI* theShop = nullptr;

    // Copies its references from the hub UI object.
    void Start() override;
    void OnTap() override;
};
