#pragma once

#include "engine/Component.h"
#include "engine/Template.h"

// Builds a crypt's floor, walls, pillars and lights under its object the first time the crypt is
// shown, so the six crypts not chosen for a run cost nothing in it.
class GameZoneLook : public engine::Component {
public:
    engine::Template look;

    void Awake() override;
};
