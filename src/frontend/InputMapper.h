#pragma once

#include "frontend/PlayerAction.h"

#include <SDL2/SDL.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace engine {
class Scene;
}

namespace frontend {

// Turns SDL device events into engine input: fingers and the mouse become pointers (the mouse is finger
// 0, each touch its own id), held keys and gamepad sticks drive the scene's joysticks, and keys and
// gamepad buttons click the scene's buttons as a tap would.
class InputMapper {
public:
    // Window pixels over drawable pixels differ on high-density screens; pointers are sent in drawable
    // pixels.
    void SetWindowScale(const glm::vec2& drawablePerWindowPixel) { windowScale_ = drawablePerWindowPixel; }
    void SetDrawableSize(const glm::ivec2& size) { drawable_ = size; }

    // Returns true when the event was an input it used.
    bool Handle(const SDL_Event& event, const engine::Scene* scene);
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
    std::size_t Gamepads() const { return pads_.size(); }

    ~InputMapper();

private:
    static constexpr int MouseFinger = 0;
    // Keys and pad buttons tap with fingers of their own, so they never cancel a touch.
    static constexpr int KeyFinger = 1000;

    void Down(int finger, const glm::vec2& point, const engine::Scene* scene);
    void Move(int finger, const glm::vec2& point);
    void Up(int finger, const glm::vec2& point);
    bool Mouse(const SDL_Event& event, const engine::Scene* scene);
    bool Touch(const SDL_TouchFingerEvent& touch, const engine::Scene* scene);
    void PadDevice(const SDL_ControllerDeviceEvent& device);
    bool Key(const SDL_KeyboardEvent& key, const engine::Scene* scene);
    bool PadButton(const SDL_ControllerButtonEvent& button, const engine::Scene* scene);
    int FingerFor(SDL_FingerID id, bool create);
    glm::vec2 KeyboardAxes() const;
    glm::vec2 PadAxes(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const;

    glm::vec2 windowScale_{1.0f};
    glm::ivec2 drawable_{1280, 720};
    std::map<SDL_FingerID, int> fingers_;
    std::map<int, std::uint64_t> pressedObjects_;
    int nextFinger_ = 1;
    bool mouseDown_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    // Kept from the events themselves, so injected key events count as held keys.
    std::set<SDL_Scancode> heldKeys_;
    bool stickDriven_ = false;
    bool lookDriven_ = false;
    bool activity_ = false;
};

} // namespace frontend
