#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine
class UiLayout;

class RunBanner;

// In the rest zone, just back from a run the hero did not survive: says so for a moment. A death leaves
// the crypt at once, with no transition to say it in.
class RunDefeatNotice : public engine::Component {
public:
    RunBanner* banner = nullptr;
    float seconds = 2.5f;

    void Start() override;
    // True when the record says the last run ended in the hero's death.
    static bool JustDefeated();
};

// Adds the notice and its banner to the rest zone's canvas.
void BuildRunDefeatNotice(engine::Scene& scene, engine::GameObject& ui, UiLayout& layout);
