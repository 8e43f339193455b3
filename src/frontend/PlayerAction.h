#pragma once

namespace frontend {

// What a key or a gamepad button asks for; each is carried out by clicking the scene's matching button.
enum class PlayerAction { Cast, HealthPotion, ManaPotion, Back, Settings, Close };

} // namespace frontend
