#pragma once

#include "scenes/UiPlace.h"

// Where the run's interface stands: bars and buttons along the top and the sticks in the bottom corners of
// a wide window; upright, the same with bars a phone's smallest text fits in and every control a thumb's
// size (a tall canvas is 1280 units wide, so a unit is a third of a pixel there).
struct GameZoneHudShape {
    struct Text {
        UiPlace place;
        float font;
    };
    Text health;
    Text mana;
    UiPlace clockBar;
    Text clock;
    UiPlace experience;
    UiPlace pause;
    UiPlace exit;
    UiPlace back;
    UiPlace cast;
    UiPlace healthPotion;
    UiPlace manaPotion;
    // Inside its potion button.
    Text potionCount;
    UiPlace moveStick;
    UiPlace lookStick;
    Text lowMana;

    static const GameZoneHudShape& Wide();
    static const GameZoneHudShape& Tall();
    // A phone on its side: as wide, with the top buttons a thumb's size and taller bars.
    static const GameZoneHudShape& Short();
};
