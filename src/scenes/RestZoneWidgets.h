#pragma once

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/TextAlignment.h"
#include "model/Dictionary.h"
#include "scenes/HubCaptions.h"

#include <glm/glm.hpp>
#include <string>

// Where a widget sits in its parent's rect, in canvas units.
struct RestZonePlace {
    glm::vec2 anchor{0.0f, 0.0f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 40.0f};
    glm::vec2 pivot{0.0f, 0.0f};

    // A rect at (x, y) from the parent's top-left corner.
    static RestZonePlace At(float x, float y, float width, float height) {
        return {{0.0f, 0.0f}, {x, y}, {width, height}, {0.0f, 0.0f}};
    }
    // A rect whose own top-right corner sits `x`, `y` in from the parent's top-right corner.
    static RestZonePlace TopRight(float x, float y, float width, float height) {
        return {{1.0f, 0.0f}, {-x, y}, {width, height}, {1.0f, 0.0f}};
    }
    static RestZonePlace BottomLeft(float x, float y, float width, float height) {
        return {{0.0f, 1.0f}, {x, -y}, {width, height}, {0.0f, 1.0f}};
    }
    // A rect given at (x, y) on the 1280 x 720 reference canvas that stays centred in a wider or taller one.
    static RestZonePlace Middle(float x, float y, float width, float height) {
        return {{0.5f, 0.5f},
                {x + width / 2.0f - 640.0f, y + height / 2.0f - 360.0f},
                {width, height},
                {0.5f, 0.5f}};
    }
    static RestZonePlace Centered(float width, float height) {
        return {{0.5f, 0.5f}, {0.0f, 0.0f}, {width, height}, {0.5f, 0.5f}};
    }
};

// The few widget shapes the hub is made of.
class RestZoneWidgets {
public:
    RestZoneWidgets() = delete;

    static engine::GameObject& Node(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                    const RestZonePlace& place);
    // A node with a tinted picture that stops taps from reaching the room behind it.
    static engine::Image& Panel(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                const RestZonePlace& place, const glm::vec4& color,
                                const std::string& sprite = "");
    static engine::Label& Text(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                               const RestZonePlace& place, const std::string& text, float fontSize,
                               engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    // A label kept in the player's language by textTranslator.
    static engine::Label& Translated(engine::Scene& scene, engine::GameObject& parent,
                                     const std::string& name, const RestZonePlace& place,
                                     Assets::Scriptts::Models::Dictionary key, float fontSize,
                                     engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    static engine::Label& Captioned(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                    const RestZonePlace& place, HubCaption caption, float fontSize,
                                    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    // A button with a picture; its caption, if any, is a child named "label".
    static engine::Button& Button(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                  const RestZonePlace& place, const glm::vec4& color,
                                  const std::string& sprite = "");
    static engine::Button& CaptionButton(engine::Scene& scene, engine::GameObject& parent,
                                         const std::string& name, const RestZonePlace& place,
                                         const glm::vec4& color, HubCaption caption, float fontSize);
    static engine::Button& TranslatedButton(engine::Scene& scene, engine::GameObject& parent,
                                            const std::string& name, const RestZonePlace& place,
                                            const glm::vec4& color, Assets::Scriptts::Models::Dictionary key,
                                            float fontSize);
    static engine::Button& TextButton(engine::Scene& scene, engine::GameObject& parent,
                                      const std::string& name, const RestZonePlace& place,
                                      const glm::vec4& color, const std::string& text, float fontSize);
};
