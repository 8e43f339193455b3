#pragma once

#include <glm/glm.hpp>
#include <map>

namespace engine {
class Joystick;
class Scene;
} // namespace engine

namespace frontend {

// Floating sticks: a finger landing on nothing else in a stick's half of the screen brings that stick
// under it, and the stick goes home when the finger lifts.
class FloatingSticks {
public:
    // Before the engine sees the finger go down (canvas units).
    void Down(int finger, const glm::vec2& canvasPoint, const engine::Scene& scene);
    void Up(int finger);
    // The scene changed: its sticks are gone.
    void Forget() { moved_.clear(); }

private:
    struct Moved {
        engine::Joystick* stick;
        glm::vec2 home;
    };
    std::map<int, Moved> moved_;
};

} // namespace frontend
