#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Image;
class Label;
class Scene;
} // namespace engine
class UiLayout;

// A band across the middle of the screen that tells how a run went: a title and a line below it.
class RunBanner : public engine::Component {
public:
    engine::Image* band = nullptr;
    engine::Label* title = nullptr;
    engine::Label* detail = nullptr;
    float fadeInSeconds = 0.25f;

    // Shown for `seconds` (0: until the scene ends).
    void Show(const std::string& titleText, const std::string& detailText, const glm::vec4& color,
              float seconds = 0.0f);
    void Update() override;
    bool Shown() const { return shown_; }
    const std::string& Title() const;

    // The band, hidden, as a child of `parent` on the canvas; `layout` gives it its upright place.
    static RunBanner& Build(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                            UiLayout& layout);

private:
    void SetAlpha(float alpha);

    bool shown_ = false;
    float age_ = 0.0f;
    float seconds_ = 0.0f;
    glm::vec4 color_{1.0f};
};
