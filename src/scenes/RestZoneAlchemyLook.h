#pragma once

#include "engine/Component.h"
#include "model/ItemTypes.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine
class alchemyLabUI;

// What the lab's rules leave unsaid on screen: the amount beside each pictured ingredient, counts too
// low for one unit not green but red, the chosen craft marked, and Craft greyed while there is nothing to
// craft (it does nothing then anyway).
class RestZoneAlchemyLook : public engine::Component {
public:
    struct Amount {
        engine::Image* picture = nullptr;
        engine::Label* label = nullptr;
    };
    struct Stock {
        Assets::Scriptts::Models::ItemTypes item{};
        engine::Label* alchemyLabUI::*count = nullptr;
    };
    struct Choice {
        engine::Button* button = nullptr;
        Assets::Scriptts::Models::ItemTypes item{};
    };

    alchemyLabUI* lab = nullptr;
    engine::Button* craft = nullptr;
    std::vector<Amount> amounts;
    std::vector<Stock> stocks;
    std::vector<Choice> choices;

    void LateUpdate() override;

private:
    int Needed(Assets::Scriptts::Models::ItemTypes ingredient) const;
};
