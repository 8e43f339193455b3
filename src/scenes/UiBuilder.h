#pragma once

#include "engine/PictureId.h"
#include "engine/TextAlignment.h"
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
    static engine::Slider& Bar(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                               const UiPlace& place, const glm::vec4& fill,
                               const glm::vec4& background = {0.1f, 0.1f, 0.1f, 0.8f});
    static engine::Joystick& Stick(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                   const UiPlace& place, const glm::vec4& color = {1.0f, 1.0f, 1.0f, 0.25f});
    static engine::Toggle& Switch(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                  const UiPlace& place, bool on, const glm::vec4& color);
};
