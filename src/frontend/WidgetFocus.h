#pragma once

#include "frontend/DeviceEvent.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace frontend {

// Keys and the gamepad reach every control on screen: the arrows (or the pad's stick) move a ring from one
// control to the nearest in that direction (the first press picks the first control of what is open),
// left and right step a slider the ring rests on, and Enter (or the pad's A) presses the control under it.
// Only while no stick the keys drive shows (in a run the arrows move the hero).
class WidgetFocus {
public:
    // How long a stick held to one side waits before moving again, and then between moves.
    static constexpr double FirstRepeat = 0.45;
    static constexpr double Repeat = 0.12;

    // An arrow key; returns whether the focus took it.
    bool Key(KeyRole role, const engine::Scene& scene);
    // The pad's left stick as it is at `seconds`; returns whether controls show to take it.
    bool Pad(const glm::vec2& axes, double seconds, const engine::Scene& scene);
    // Enter or the pad's A: presses the control the ring rests on with `finger` (with none, Enter puts the
    // ring on the first one); returns whether it did either.
    bool Confirm(const engine::Scene& scene, bool ringWhenNone, int finger);
    // A finger or the mouse took over: no control keeps the ring.
    void Drop(const engine::Scene& scene);
    // A key or a pad button was pressed: the player is on keys or the pad until a finger or the mouse.
    void UseKeys(const engine::Scene& scene);
    // Each frame: with keys or the pad in hand, a panel that opens takes the ring on its first control,
    // and closing it puts the ring back where it was before.
    void Follow(const engine::Scene& scene);
    // The scene changed: its panels and controls are gone.
    void Forget();
    // The control the ring rests on, if it still shows.
    engine::GameObject* Focused(const engine::Scene& scene) const;

private:
    bool Go(KeyRole role, const engine::Scene& scene);
    void Ring(engine::GameObject* control, const engine::Scene& scene);

    static std::uint64_t PanelId(const engine::Scene& scene);

    std::uint64_t focused_ = 0;
    bool keys_ = false;
    // The open panel as last seen (0: none), and where the ring stood on each panel it left.
    std::uint64_t panel_ = 0;
    std::unordered_map<std::uint64_t, std::uint64_t> left_;
    KeyRole held_ = KeyRole::None;
    double nextRepeat_ = 0.0;
};

} // namespace frontend
