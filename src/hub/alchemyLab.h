#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class shopManagerUI;

// The alchemy table station: a tap flies the camera to the alchemy lab.
class alchemyLab : public engine::Component {
public:
    engine::Camera* cam = nullptr;
    engine::GameObject* btnBack = nullptr;
    // The hub's settings button.
    engine::GameObject* btnSettings = nullptr;
    engine::GameObject* btnShop = nullptr;
    shopManagerUI* theShop = nullptr;

    // Copies its references from the hub UI object.
    void Start() override;
    void OnTap() override;
};
