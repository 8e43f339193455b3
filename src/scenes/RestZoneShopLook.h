#pragma once

#include "engine/Component.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Label;
} // namespace engine
class shopManagerUI;

// The chosen goods tab stands out, and a buy button that cannot be pressed says how many coins are
// missing; the hint to choose goods shows only while none do (the goods would cover it). Looks only: which
// buttons can be pressed is the shop's rule.
class RestZoneShopLook : public engine::Component {
public:
    struct Tab {
        engine::Button* button = nullptr;
        int panelId = 0;
    };
    struct Buy {
        engine::Button* button = nullptr;
        engine::Label* caption = nullptr;
        int price = 0;
    };

    shopManagerUI* shop = nullptr;
    std::vector<Tab> tabs;
    std::vector<Buy> buys;
    engine::GameObject* hint = nullptr;

    void LateUpdate() override;
};
