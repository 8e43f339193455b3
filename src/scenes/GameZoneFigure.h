#pragma once

#include "engine/PrimitiveType.h"
#include "model/MonsterTypes.h"

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class GameZonePose;

// The joints a figure is posed by. Body stands on the floor under the root and carries the rest, so a
// fall turns the whole figure about its feet.
enum class Joint { Body, Hips, Torso, Head, Jaw, ArmL, ArmR, LegL, LegR, Tail, Count };

// How a figure moves when it strikes.
enum class StrikeStyle { Chop, Thrust, Bite, Sweep, Cast };

// A piece of gear or an extra body part hung on a joint (sizes and places in metres of a 1.8 m figure).
struct FigureGear {
    Joint on;
    engine::PrimitiveType shape;
    glm::vec3 centre;
    glm::vec3 size;
    int paint; // index into the figure's palette
    float glow = 0.0f;
    glm::vec3 tiltDegrees{0.0f};
};

// Proportions, palette and gear of one kind of figure. The basic build: two legs, hips, torso, a head, two
// arms hanging from the shoulders; gear and extras come from the list.
struct FigurePlan {
    float scale;     // of the whole figure, from a 1.8 m reference
    float legLength; // floor to hips
    float legWidth;
    glm::vec3 torso; // width, height, depth
    float headSize;
    engine::PrimitiveType headShape;
    float armLength;
    float armWidth;
    float hunchDegrees; // the torso leans forward this much
    float reachDegrees; // arms held out in front at rest (zombies)
    // 0 skin or bone, 1 clothes or armour, 2 metal or wood, 3 glowing eyes, 4 legs
    std::array<glm::vec4, 5> palette;
    StrikeStyle strike;
    float strideDegrees;
    std::vector<FigureGear> gear;
};

// The hero's figure and each monster kind's.
const FigurePlan& HeroFigure();
const FigurePlan& MonsterFigure(Assets::Scriptts::Models::MonsterTypes type);

// Builds the figure's joints and parts under `root` (which stands at `rootHeight` above the floor) and
// hands them to a pose component added to `root`.
GameZonePose& BuildFigure(engine::Scene& scene, engine::GameObject& root, const FigurePlan& plan,
                          float rootHeight);
