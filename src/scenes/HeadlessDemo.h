#pragma once

#include <iosfwd>

// Plays the whole loop headless with the loop bot (hub, map, a crypt run, chest, craft, shop, talent,
// language, quit), writing each step to `out`. The save goes to the engine's persistent data folder,
// which the caller sets. Returns 0 when the loop finished, 1 otherwise.
int RunHeadlessDemo(std::ostream& out);
