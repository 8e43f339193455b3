#pragma once

#include "engine/Component.h"
#include "model/Culture.h"

#include <string>
#include <vector>

namespace engine {
class Button;
} // namespace engine

// Marks the language button of the player's current language.
class RestZoneLanguageLook : public engine::Component {
public:
    struct Choice {
        engine::Button* button = nullptr;
        Assets::Scriptts::Models::Culture language{};
        std::string name;
    };

    std::vector<Choice> choices;

    void LateUpdate() override;
};
