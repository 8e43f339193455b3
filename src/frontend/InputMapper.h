#pragma once

#include "frontend/DeviceEvent.h"
#include "frontend/FloatingSticks.h"
#include "frontend/PlayerAction.h"
#include "frontend/WidgetFocus.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <vector>

namespace engine {
class Scene;
}

namespace frontend {

// Turns the backend's device events into engine input: fingers and the mouse become pointers (the mouse
// is finger 0, each touch its own id), held keys and gamepad sticks drive the scene's joysticks, and keys
// and gamepad buttons click the scene's buttons as a tap would. While no stick they drive shows, the arrow
// keys and the pad's left stick move a ring over the controls on screen, and Enter or the pad's A presses
// the one under it.
class InputMapper {
public:
    // Returns true when the event was an input it used.
    bool Handle(const DeviceEvent& event, const engine::Scene* scene);
    // The pads' sticks as they are now (read before the frame's events).
    void SetPads(const PadSticks& pads) { pads_ = pads; }
    // Before each frame: keyboard and gamepad sticks into the scene's joysticks.
    void Apply(engine::Scene* scene);
    // Carries out an action as its key would (also used by tests and the pause overlay).
    bool Perform(PlayerAction action, const engine::Scene* scene);
    // The window lost focus: keys let go meanwhile send no event.
    void ReleaseKeys() { heldKeys_.clear(); }
    // The scene changed: held fingers and pressed looks belong to the old one.
    void Forget();

    // Whether a pointer is held on the object (for the pressed look).
    bool Pressed(std::uint64_t objectId) const;
    // Whether there was any input since the last call (the controls hint hides on the first).
    bool TakeActivity();
    std::size_t Gamepads() const { return pads_.count; }

private:
    static constexpr int MouseFinger = 0;
    // Keys and pad buttons tap with fingers of their own, so they never cancel a touch.
    static constexpr int KeyFinger = 1000;

    void Down(int finger, const glm::vec2& point, const engine::Scene* scene);
    void Move(int finger, const glm::vec2& point);
    void Up(int finger, const glm::vec2& point);
    bool Mouse(const DeviceEvent& event, const engine::Scene* scene);
    bool Touch(const DeviceEvent& event, const engine::Scene* scene);
    bool Key(const DeviceEvent& event, const engine::Scene* scene);
    // A key's or pad button's action, or the press of the control the ring rests on.
    void Press(PlayerAction action, const engine::Scene* scene);
    int FingerFor(std::int64_t id, bool create);
    bool Held(KeyRole role) const;
    glm::vec2 KeyboardAxes() const;
    static glm::vec2 PadAxes(const glm::vec2& raw);

    std::map<std::int64_t, int> fingers_;
    std::map<int, std::uint64_t> pressedObjects_;
    int nextFinger_ = 1;
    bool mouseDown_ = false;
    PadSticks pads_;
    // Kept from the events themselves, so injected key events count as held keys.
    std::map<std::int64_t, KeyRole> heldKeys_;
    bool stickDriven_ = false;
    bool lookDriven_ = false;
    bool activity_ = false;
    FloatingSticks floating_;
    WidgetFocus focus_;
};

} // namespace frontend
