#pragma once

#include "engine/Component.h"
#include "engine/ControlAction.h"

#include <glm/glm.hpp>

namespace engine {

// An on-screen stick. A pointer that goes down inside it drags the handle: the axes are the offset from
// the rect's centre over `handleRange` x half its smaller side, clamped to the unit circle (up is +1).
// Releasing the pointer centres it. Keyboard, gamepad and the bot set the axes directly.
class Joystick : public Component {
public:
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    // Which of the devices' sticks drives it (set by the scene).
    StickRole role = StickRole::None;

    float Horizontal() const;
    float Vertical() const;
    glm::vec2 Axes() const { return {Horizontal(), Vertical()}; }
    // Each clamped to -1..1; a pointer drag overrides it.
    void SetAxes(float horizontal, float vertical);
    bool Held() const { return held_; }

    // Called by input delivery, in canvas units.
    void PointerDown(const glm::vec2& canvasPoint);
    void PointerDrag(const glm::vec2& canvasPoint);
    void PointerUp();

private:
    glm::vec2 axes_{0.0f};
    bool held_ = false;
};

} // namespace engine
