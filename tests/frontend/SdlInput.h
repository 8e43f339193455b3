/*
 * Builds mouse, finger and key events and hands them to Push, which queues them.
 */
#pragma once

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

// Device events put on SDL's queue as the system would, for the front end to take in its next frame.
namespace SdlInput {

inline void Push(const SDL_Event& event) {
    // SDL_PushEvent takes a pointer to a non-const event, hence the copy.
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

inline void Mouse(Uint32 type, const glm::vec2& at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
    // SDL_Event is a union, so the motion fields must be written after the button ones, whose
    // storage they share. The mask makes the move a drag with the left button held.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<int>(at.x);
        event.motion.y = static_cast<int>(at.y);
        event.motion.state = SDL_BUTTON_LMASK;
    }
    Push(event);
}

// SDL gives touch positions as fractions of the window: x 320 on a screen 1280 wide becomes 0.25.
// Neither side of the screen may be zero.
inline void Finger(Uint32 type, SDL_FingerID id, const glm::vec2& at, const glm::vec2& screen) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = id;
    event.tfinger.x = at.x / screen.x;
    event.tfinger.y = at.y / screen.y;
    Push(event);
}

inline void Key(SDL_Keycode key, Uint32 type = SDL_KEYDOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Push(event);
}

} // namespace SdlInput
