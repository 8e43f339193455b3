#pragma once

#include "engine/Component.h"
#include "model/TalentsTypes.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class baseUIManager;

// How the talent tree reads at a glance: locked, open and full talents look different, the chosen one
// is framed, and the lines between tiers light up once a condition is met. Looks only; no rule.
class RestZoneTalentsLook : public engine::Component {
public:
    // A drawn line from a prerequisite up to the talent it opens.
    struct Link {
        std::array<engine::Image*, 3> segments{};
        Assets::Scriptts::Models::TalentsTypes prerequisite{};
        int level = 0;
    };

    baseUIManager* hub = nullptr;
    engine::GameObject* highlight = nullptr;
    std::vector<Link> links;

    void LateUpdate() override;

private:
    void LookOfButton(engine::GameObject& button, int talentId) const;
    void FrameChosen() const;
};
