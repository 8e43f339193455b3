#pragma once

#include "engine/PictureId.h"
#include "engine/TextAlignment.h"
#include "model/Dictionary.h"
#include "scenes/HubCaptions.h"
#include "scenes/UiPlace.h"

#include <functional>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Joystick;
class Label;
class Scene;
class Slider;
class Toggle;
} // namespace engine

// Widgets on the canvas, each its own named object with a RectTransform.
class UiBuilder {
public:
    UiBuilder() = delete;

    static engine::GameObject& Node(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                    const UiPlace& place);
    static engine::Image& Panel(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                const UiPlace& place, const glm::vec4& color,
                                engine::PictureId picture = engine::PictureId::None);
    static engine::Label& Text(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                               const UiPlace& place, const std::string& text, float fontSize,
                               engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter,
                               const glm::vec4& color = {1.0f, 1.0f, 1.0f, 1.0f});
    // A tinted button with a centred caption child "Caption" (empty caption: no child).
    static engine::Button& MakeButton(engine::Scene& scene, engine::GameObject* parent,
                                      const std::string& name, const UiPlace& place,
                                      const std::string& caption, const glm::vec4& color,
                                      std::function<void()> onClick = {});
    // A label kept in the player's language by textTranslator.
    static engine::Label& Translated(engine::Scene& scene, engine::GameObject* parent,
                                     const std::string& name, const UiPlace& place,
                                     Assets::Scriptts::Models::Dictionary key, float fontSize,
                                     engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    // A label with one of the front end's own captions, kept in the player's language.
    static engine::Label& Captioned(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                    const UiPlace& place, HubCaption caption, float fontSize,
                                    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    // A button drawn as a picture (or a plain face); a caption added to it is its child named "label".
    static engine::Button& PictureButton(engine::Scene& scene, engine::GameObject* parent,
                                         const std::string& name, const UiPlace& place,
                                         const glm::vec4& color,
                                         engine::PictureId picture = engine::PictureId::None);
    static engine::Button& CaptionButton(engine::Scene& scene, engine::GameObject* parent,
                                         const std::string& name, const UiPlace& place,
                                         const glm::vec4& color, HubCaption caption, float fontSize);
    static engine::Button& TranslatedButton(engine::Scene& scene, engine::GameObject* parent,
                                            const std::string& name, const UiPlace& place,
                                            const glm::vec4& color, Assets::Scriptts::Models::Dictionary key,
                                            float fontSize);
    static engine::Button& TextButton(engine::Scene& scene, engine::GameObject* parent,
                                      const std::string& name, const UiPlace& place, const glm::vec4& color,
                                      const std::string& text, float fontSize);
    static engine::Slider& Bar(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                               const UiPlace& place, const glm::vec4& fill,
                               const glm::vec4& background = {0.1f, 0.1f, 0.1f, 0.8f});
    // What a player's slider runs over: values from min to max kept on a grid of step.
    struct SliderRange {
        float min = 0.0f;
        float max = 1.0f;
        float step = 0.0f;
    };
    // A track with a handle a finger drags (a tap jumps), keys step it when chosen; its value shows as a
    // percentage in a child "value" of width valueWidth right of the track.
    static engine::Slider& ValueSlider(engine::Scene& scene, engine::GameObject* parent,
                                       const std::string& name, const UiPlace& place,
                                       const SliderRange& range, float valueWidth, float fontSize,
                                       const glm::vec4& fill);
    static engine::Joystick& Stick(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                   const UiPlace& place, const glm::vec4& color = {1.0f, 1.0f, 1.0f, 0.25f});
    static engine::Toggle& Switch(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                  const UiPlace& place, bool on, const glm::vec4& color);
};
