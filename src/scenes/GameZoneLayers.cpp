/*
 * Looks the layer up in a small table to fill a collider's layer and the mask of layers it meets.
 * Masks hold one bit per layer, so Hero (3) is 1 << 3, or 8.
 */
#include "scenes/GameZoneLayers.h"

#include "engine/Collider.h"

namespace GameZoneLayers {

namespace {

constexpr std::uint32_t Bit(Layer layer) {
    return 1u << layer;
}

struct Listening {
    Layer layer;
    std::uint32_t meets;
};

constexpr Listening Listeners[] = {
    {Floor, 0}, {Walls, 0}, {Hero, 0}, {MonsterBody, 0}, {MonsterReach, Bit(Hero)}, {Spell, Bit(MonsterBody)},
};

} // namespace

void Place(engine::Collider& collider, Layer layer) {
    collider.layer = layer;
    for (const Listening& row : Listeners) {
        if (row.layer == layer) {
            collider.meets = row.meets;
        }
    }
}

} // namespace GameZoneLayers
