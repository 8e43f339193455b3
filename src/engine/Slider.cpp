/*
 * Turns pointer positions and key steps into slider values. Both routes end in Take, which snaps
 * the value to the grid and reports only real changes; onValueSet follows on release or after each
 * key step. Drawing and dragging can share Travel, which keeps the handle inside the rect.
 */
#include "engine/Slider.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::NormalizedValue() const {
    // Written as a negation so that NaN bounds also count as an empty range.
    if (!(maxValue > minValue)) {
        return 0.0f;
    }
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

float Slider::HandleRadius(const Rect& rect) const {
    return std::clamp(handleShare * rect.height, 0.0f, rect.width / 2.0f);
}

// Returns start and length, not a point. A rect 100 wide and 20 high with handleShare 0.5 has an
// inset of 10, so travel starts at x + 10 and is 80 long.
glm::vec2 Slider::Travel(const Rect& rect) const {
    const float inset = HandleRadius(rect);
    return {rect.x + inset, rect.width - 2.0f * inset};
}

float Slider::Snapped(float wanted) const {
    if (step > 0.0f) {
        // The clamp below can leave the grid: from 0 to 1 with step 0.6, a wanted 1 rounds to 1.2
        // and comes back to 1.
        wanted = std::round((wanted - minValue) / step) * step + minValue;
    }
    return std::clamp(wanted, minValue, maxValue);
}

void Slider::Take(float wanted) {
    const float next = Snapped(wanted);
    if (next != value) {
        value = next;
        onValueChanged.Invoke(value);
    }
}

bool Slider::StepBy(int steps) {
    if (!interactable || !IsActiveAndEnabled() || !(maxValue > minValue)) {
        return false;
    }
    const float before = value;
    const float by = step > 0.0f ? step : (maxValue - minValue) / 10.0f;
    // From the grid point nearest the shown value, so a value set by code does not drift.
    Take(Snapped(value) + static_cast<float>(steps) * by);
    // Fires even when the value was already at its end and false is returned.
    onValueSet.Invoke(value);
    return value != before;
}

void Slider::PointerDown(const glm::vec2& canvasPoint) {
    if (!interactable || !IsActiveAndEnabled()) {
        return;
    }
    // Set first, because PointerDrag ignores points while nothing is held.
    held_ = true;
    PointerDrag(canvasPoint);
}

void Slider::PointerDrag(const glm::vec2& canvasPoint) {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!held_ || rect == nullptr) {
        return;
    }
    const Rect area = rect->CanvasRect();
    const glm::vec2 travel = Travel(area);
    if (!(travel.y > 0.0f)) {
        return;
    }
    // Only across matters: a finger that slides off the track above or below keeps dragging it.
    const float across = std::clamp((canvasPoint.x - travel.x) / travel.y, 0.0f, 1.0f);
    Take(minValue + across * (maxValue - minValue));
}

void Slider::PointerUp() {
    if (!held_) {
        return;
    }
    held_ = false;
    onValueSet.Invoke(value);
}

} // namespace engine
