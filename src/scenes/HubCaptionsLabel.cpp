#include "scenes/HubCaptionsLabel.h"

#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"

void HubCaptionsLabel::Start() {
    label = gameObject().GetComponent<engine::Label>();
    Refresh();
}

void HubCaptionsLabel::Refresh() {
    // A caption hidden since the scene was built has not started yet; it is rewritten all the same.
    if (label == nullptr) {
        label = gameObject().GetComponent<engine::Label>();
    }
    if (label != nullptr) {
        label->text = HubCaptions::Text(caption);
    }
}

void HubCaptionsLabel::RefreshAll(const engine::Scene& scene) {
    for (HubCaptionsLabel* caption : scene.FindObjectsOfType<HubCaptionsLabel>(true)) {
        caption->Refresh();
    }
}
