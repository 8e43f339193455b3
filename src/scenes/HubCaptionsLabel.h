#pragma once

#include "engine/Component.h"
#include "scenes/HubCaptions.h"

namespace engine {
class Label;
class Scene;
} // namespace engine

// Binds the label on its own object to a hub caption, like textTranslator does for the text table.
class HubCaptionsLabel : public engine::Component {
public:
    HubCaption caption = HubCaption::Back;

    void Start() override;
    void Refresh();

    // Every caption label of the scene, hidden ones too, so a panel opened later is current.
    static void RefreshAll(const engine::Scene& scene);

private:
    engine::Label* label = nullptr;
};
