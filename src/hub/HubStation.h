#pragma once

#include "engine/Camera.h"
#include "engine/GameObject.h"

#include <string>

class baseUIManager;
class shopManagerUI;

namespace engine {
class Scene;
}

// What the four station components share: finding the hub UI, the tap checks and the switch into a
// station view.
class HubStation {
public:
    HubStation() = delete;

    // baseUIManager on the object tagged "UI"; warns and returns null when there is none.
    static baseUIManager* FindHub(engine::Scene& scene, const std::string& who);
    static shopManagerUI* FindShop(engine::Scene& scene, const std::string& who);
    // A tap counts only from the normal view, with the shop and the settings panel closed.
    static bool TapAllowed(const engine::GameObject* btnBack, const shopManagerUI* theShop);
    // Back button up, settings and shop buttons away.
    static void EnterView(engine::GameObject* btnBack, engine::GameObject* settingsButton,
                          engine::GameObject* shopButton);
    // On the camera's animator; warns when the camera has none.
    static void FireCameraTrigger(engine::Camera* cam, const std::string& trigger);
};
