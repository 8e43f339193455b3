/*
 * Turns a pointer's place in the widget's rect into two axes. PointerDown starts the hold that
 * PointerDrag requires; PointerUp ends it and centres the stick. The dead zone is applied on
 * reading, so the stored axes stay raw.
 */
#include "engine/Joystick.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cuts off without rescaling: with a zone of 0.25, 0.2 reads as 0 and 0.5 stays 0.5.
float ApplyDeadZone(float value, float deadZone) {
    return std::abs(value) < deadZone ? 0.0f : value;
}

} // namespace

float Joystick::Horizontal() const {
    return ApplyDeadZone(axes_.x, deadZone);
}

float Joystick::Vertical() const {
    return ApplyDeadZone(axes_.y, deadZone);
}

void Joystick::SetAxes(float horizontal, float vertical) {
    axes_ = {std::clamp(horizontal, -1.0f, 1.0f), std::clamp(vertical, -1.0f, 1.0f)};
}

void Joystick::PointerDown(const glm::vec2& canvasPoint) {
    held_ = true;
    PointerDrag(canvasPoint);
}

void Joystick::PointerDrag(const glm::vec2& canvasPoint) {
    if (!held_) {
        return;
    }
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Rect area = rect->CanvasRect();
    // A 200 x 100 rect with handleRange 1 gives a reach of 50; a pointer 25 right of and 25 below
    // the centre yields (0.5, -0.5).
    const float reach = 0.5f * std::min(area.width, area.height) * handleRange;
    if (!(reach > 0.0f)) {
        return;
    }
    // Canvas y grows downwards; the stick's up is +1.
    glm::vec2 offset = (canvasPoint - area.Center()) / reach;
    offset.y = -offset.y;
    const float length = glm::length(offset);
    if (length > 1.0f) {
        offset /= length;
    }
    axes_ = offset;
}

void Joystick::PointerUp() {
    held_ = false;
    axes_ = {0.0f, 0.0f};
}

} // namespace engine
