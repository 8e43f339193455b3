#pragma once

// What the crypt benchmarks share: the engine with the crypt and a stub rest zone, nothing saved, and the
// heroes they play with.
namespace RunStage {

enum class Hero { New, Grown, Maxed };

// Once per process, as the simulator plays: nothing is drawn or heard.
void Prepare();
// A fresh player: level 1, level 35 with a grown talent tree, or level 100 with every talent at its top.
void MakeHero(Hero hero);
const char* Name(Hero hero);

} // namespace RunStage
