#pragma once

#include "engine/Component.h"

#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine

// Shows and hides an object when its animator's events call "Show<name>" and "Hide<name>", fading
// an image in while it is shown.
class GameZoneNotice : public engine::Component {
public:
    std::string name;
    engine::GameObject* target = nullptr;
    engine::Image* fade = nullptr;
    float fadeSeconds = 1.0f;

    void Awake() override;
    void Update() override;

private:
    void Show(bool shown);

    double shownAt = -1.0;
};
