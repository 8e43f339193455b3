/*
 * Down notes a stick's resting position in moved_ under the finger's id before shifting it, and Up
 * restores it from there. The entries hold plain pointers, so Forget must run when the scene is
 * replaced.
 */
#include "frontend/FloatingSticks.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace frontend {

void FloatingSticks::Down(int finger, const glm::vec2& canvasPoint, const engine::Scene& scene) {
    if (engine::Canvas::HitTest(scene, canvasPoint) != nullptr) {
        return;
    }
    const float middle = engine::Canvas::Size().x * 0.5f;
    for (engine::Joystick* stick : scene.FindObjectsOfType<engine::Joystick>()) {
        auto* rect = stick->gameObject().GetComponent<engine::RectTransform>();
        if (stick->role == engine::StickRole::None || rect == nullptr || stick->Held()) {
            continue;
        }
        const bool sameHalf = (rect->CanvasRect().Center().x < middle) == (canvasPoint.x < middle);
        bool taken = false;
        // A stick already brought to another finger is not moved again, or its shifted place would
        // be recorded as home.
        for (const auto& [other, moved] : moved_) {
            taken = taken || moved.stick == stick;
        }
        if (sameHalf && !taken) {
            moved_[finger] = {stick, rect->anchoredPosition};
            // Adds the distance from centre to finger: centre 170, finger 400, shift 230.
            rect->anchoredPosition += canvasPoint - rect->CanvasRect().Center();
            return;
        }
    }
}

void FloatingSticks::Up(int finger) {
    const auto found = moved_.find(finger);
    if (found == moved_.end()) {
        return;
    }
    found->second.stick->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition =
        found->second.home;
    moved_.erase(found);
}

} // namespace frontend
