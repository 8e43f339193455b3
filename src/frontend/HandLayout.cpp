/*
 * Flips chosen controls across the vertical middle of their parent and keeps, for each one
 * flipped, a pointer to its rect and a snapshot of the result. Comparing rect and snapshot on
 * later Apply() calls tells whether the layout has been rewritten since, and so whether another
 * flip is due. The pointers are not owned, so Forget() has to come before the next Apply() once a
 * scene's rects are gone.
 */
#include "frontend/HandLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace frontend {

namespace {

// A Joystick decides first: with role None the object stays put, even if it also carries a Button.
bool ForOneHand(const engine::GameObject& object) {
    if (const auto* stick = object.GetComponent<engine::Joystick>()) {
        return stick->role != engine::StickRole::None;
    }
    if (const auto* button = object.GetComponent<engine::Button>()) {
        return button->action == engine::ControlAction::Cast ||
               button->action == engine::ControlAction::HealthPotion ||
               button->action == engine::ControlAction::ManaPotion;
    }
    return false;
}

} // namespace

HandLayout::Mirrored HandLayout::Mirror(engine::RectTransform& rect) {
    const float min = rect.anchorMin.x;
    rect.anchorMin.x = 1.0f - rect.anchorMax.x;
    rect.anchorMax.x = 1.0f - min;
    rect.pivot.x = 1.0f - rect.pivot.x;
    rect.anchoredPosition.x = -rect.anchoredPosition.x;
    return {&rect, rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition};
}

// Exact float comparison works here because the snapshot was copied from the rect itself after the
// flip.
bool HandLayout::StandsAs(const Mirrored& mirrored) {
    const engine::RectTransform& rect = *mirrored.rect;
    return rect.anchorMin == mirrored.anchorMin && rect.anchorMax == mirrored.anchorMax &&
           rect.pivot == mirrored.pivot && rect.anchoredPosition == mirrored.position;
}

void HandLayout::Apply(engine::Scene& scene, bool leftHanded) {
    if (leftHanded == leftHanded_) {
        // A rect the scene placed anew stands right-handed again.
        for (Mirrored& mirrored : mirrored_) {
            if (!StandsAs(mirrored)) {
                mirrored = Mirror(*mirrored.rect);
            }
        }
        return;
    }
    leftHanded_ = leftHanded;
    if (!leftHanded) {
        for (const Mirrored& mirrored : mirrored_) {
            // A rect that was placed anew is already right-handed; flipping it would send it to
            // the wrong side.
            if (StandsAs(mirrored)) {
                Mirror(*mirrored.rect);
            }
        }
        mirrored_.clear();
        return;
    }
    for (const auto& object : scene.Objects()) {
        if (auto* rect = object->GetComponent<engine::RectTransform>();
            rect != nullptr && ForOneHand(*object)) {
            mirrored_.push_back(Mirror(*rect));
        }
    }
}

void HandLayout::Forget() {
    leftHanded_ = false;
    mirrored_.clear();
}

} // namespace frontend
