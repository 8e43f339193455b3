#pragma once

namespace engine {

// What a key or a gamepad button presses on screen. The scene gives each button its action, as a
// toolkit's button carries its own shortcut, so a button's name never decides what drives it.
enum class ControlAction { None, Cast, HealthPotion, ManaPotion, Back, Settings, Close };

// Which on-screen stick the keyboard's and the gamepad's sticks drive.
enum class StickRole { None, Move, Look };

} // namespace engine
