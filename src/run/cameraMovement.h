#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// Keeps the camera behind and to the left of the hero, at its own height.
class cameraMovement : public engine::Component {
public:
    engine::GameObject* toFollow = nullptr;

    void Awake() override;
    void Update() override;

private:
    engine::Transform* target = nullptr;
};
