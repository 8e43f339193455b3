#pragma once

#include "engine/Component.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class baseUIManager;
class shopManagerUI;

// A named, pressable tag on the floor in front of each station and the chest, kept under it as the
// window changes, shown only in the room's normal view. Pressing it taps the station.
class RestZoneStationLabels : public engine::Component {
public:
    struct Tag {
        engine::GameObject* station = nullptr;
        engine::GameObject* label = nullptr;
    };

    baseUIManager* hub = nullptr;
    shopManagerUI* shop = nullptr;
    // Open over the room, it hides the tags too.
    engine::GameObject* lootView = nullptr;
    std::vector<Tag> tags;

    void LateUpdate() override;

    // The station's own tap handlers, as a tap on its 3D object runs them.
    static void TapStation(engine::GameObject& station);
};
