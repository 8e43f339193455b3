#pragma once

#include "engine/Component.h"

#include <array>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Label;
class RectTransform;
} // namespace engine

// Numbers that float up from where a hit landed and fade, drawn on the canvas over the scene.
class GameZoneDamageNumbers : public engine::Component {
public:
    static constexpr std::size_t Count = 16;
    std::array<engine::Label*, Count> labels{};
    float seconds = 0.9f;
    // Metres a number rises over its life.
    float rise = 1.2f;

    void Show(const glm::vec3& world, const std::string& text, float fontSize, const glm::vec4& color);
    void LateUpdate() override;
    // Numbers on show now.
    std::size_t Showing() const;

private:
    struct Number {
        glm::vec3 world{0.0f};
        glm::vec2 drift{0.0f};
        glm::vec4 color{1.0f};
        float age = 0.0f;
        bool live = false;
    };
    void Place(std::size_t index);

    std::array<Number, Count> numbers_{};
    std::size_t next_ = 0;
};
