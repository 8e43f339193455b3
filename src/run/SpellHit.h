#pragma once

class MonsterManager;

// What one hit of the spell did, for the effects that show it.
struct SpellHit {
    MonsterManager* target = nullptr;
    // Health taken (an insta-kill takes all that was left).
    int amount = 0;
    bool critical = false;
    bool instaKill = false;
    // The double shot's second hit.
    bool second = false;
    bool killed = false;
};
