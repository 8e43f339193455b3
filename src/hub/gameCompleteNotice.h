#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

// On the crypt map: once every crypt the map can open is complete, no button can be pressed any more, so
// the map says the game is done instead of leaving the player before a wall of grey buttons.
class gameCompleteNotice : public engine::Component {
public:
    // Set in the scene: the notice, hidden until the game is complete.
    engine::GameObject* notice = nullptr;

    // Builds the crypt table when missing, like the map; decided once per hub visit, as the map's buttons.
    void Start() override;

    // The first six crypts open through the map's buttons; the seventh shows only once all seven are
    // complete, so it never opens a run.
    static bool EveryOpenableCryptComplete();
};
