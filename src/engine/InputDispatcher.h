#pragma once

#include "engine/PointerEvent.h"

#include <cstdint>
#include <vector>

namespace engine {

class Scene;

// Turns queued pointer events into widget actions and 3D taps for one scene; internal to the engine.
class InputDispatcher {
public:
    void Deliver(Scene& scene, const std::vector<PointerEvent>& events);
    std::size_t HeldFingers() const { return fingers_.size(); }

private:
    enum class Target { None, Button, Toggle, Joystick, Slider };
    struct Finger {
        int id = 0;
        Target target = Target::None;
        std::uint64_t objectId = 0;
    };

    void Down(Scene& scene, const PointerEvent& event);
    void Move(Scene& scene, const PointerEvent& event);
    void Up(Scene& scene, const PointerEvent& event);
    void Release(Scene& scene, const Finger& finger, const PointerEvent* at);
    static void TapWorld(Scene& scene, const PointerEvent& event);
    Finger* FindFinger(int id);

    std::vector<Finger> fingers_;
};

} // namespace engine
