#pragma once

#include "engine/ControlAction.h"

namespace frontend {

// What a key or a gamepad button asks for; each is carried out by clicking the button that carries it.
using PlayerAction = engine::ControlAction;

} // namespace frontend
