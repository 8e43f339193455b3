#pragma once

#include "model/MonsterTypes.h"

#include <array>
#include <glm/glm.hpp>
#include <initializer_list>
#include <vector>

// The crypt run's tunable values: hero, spell, camera, monsters, crypts, spawning and the interface.
namespace GameZoneTunables {

using Assets::Scriptts::Models::MonsterTypes;

// Hero. The stick is world-aligned; this is the speed at full deflection.
inline constexpr float RunSpeed = 4.2f;
inline constexpr float HeroRadius = 0.4f;
inline constexpr float HeroHeight = 1.8f;
// Hero and monster roots stand at this height, so monsters aim level on flat ground.
inline constexpr float BodyCentreY = HeroHeight * 0.5f;
inline constexpr glm::vec3 HeroStart{0.0f, BodyCentreY, -2.0f};
// The hero flashes this colour when struck.
inline constexpr glm::vec4 HeroFlashColor{1.0f, 0.25f, 0.2f, 1.0f};

// The look stick sweeps the spell's aim this many degrees either side of the hero's facing.
inline constexpr float AimSensitivityX = 35.0f;
inline constexpr float AimSensitivityY = 0.0f;

// The spell: a bolt that flies out in front of the hero and drops away at the end of its reach.
inline constexpr float SpellRadius = 0.55f;
inline constexpr float SpellHeight = 0.2f;
inline constexpr float SpellStart = 0.7f;
inline constexpr float SpellReach = 6.0f;
inline constexpr float SpellFlightSeconds = 0.32f;
// Out of play (under the floor) while no spell is flying.
inline constexpr glm::vec3 SpellRest{0.0f, -30.0f, 0.0f};
inline constexpr float AttackSeconds = 0.6f;
inline constexpr float AttackEndAt = 0.55f;
inline constexpr glm::vec4 SpellColor{0.55f, 0.9f, 1.0f, 1.0f};
inline constexpr glm::vec4 SpellCoreColor{0.9f, 0.98f, 1.0f, 1.0f};
inline constexpr glm::vec4 SpellHaloColor{0.4f, 0.8f, 1.0f, 0.35f};

// Camera: height and downward tilt; the follow offsets are the camera component's.
inline constexpr float CameraHeight = 10.0f;
inline constexpr float CameraPitchDegrees = 38.0f;
inline constexpr float CameraFieldOfView = 55.0f;

// A slowing hit lasts this long and leaves at least this share of the monster's speed.
inline constexpr float SlowSeconds = 2.0f;
inline constexpr float SlowestSpeedShare = 0.4f;
inline constexpr float CorpseSeconds = 1.2f;
// Walking monsters keep this much room between their bodies.
inline constexpr float CrowdSpacing = 0.25f;

// How each kind of monster looks and strikes.
struct MonsterLook {
    MonsterTypes type;
    glm::vec3 size; // width, height, depth of the body
    glm::vec4 color;
    float attackSeconds; // one swing
    float strikeAt;      // the blow lands this far into the swing
};

inline constexpr std::array<MonsterLook, 7> MonsterLooks{{
    {MonsterTypes::UndeadShield, {0.8f, 1.6f, 0.7f}, {0.55f, 0.6f, 0.45f, 1.0f}, 1.5f, 0.8f},
    {MonsterTypes::UndeadNormal, {0.7f, 1.5f, 0.6f}, {0.7f, 0.75f, 0.55f, 1.0f}, 1.3f, 0.7f},
    {MonsterTypes::SkeletonKnightNormal, {0.75f, 1.8f, 0.6f}, {0.9f, 0.88f, 0.8f, 1.0f}, 1.3f, 0.65f},
    {MonsterTypes::SkeletonKnightShield, {0.9f, 1.85f, 0.7f}, {0.65f, 0.7f, 0.85f, 1.0f}, 1.5f, 0.8f},
    {MonsterTypes::SkeletonKnight2Hands, {0.85f, 2.0f, 0.7f}, {0.85f, 0.35f, 0.3f, 1.0f}, 1.8f, 1.1f},
    {MonsterTypes::Ghoul, {1.1f, 1.4f, 1.2f}, {0.35f, 0.6f, 0.3f, 1.0f}, 1.4f, 0.7f},
    {MonsterTypes::Dragonide, {1.6f, 2.8f, 1.6f}, {0.6f, 0.2f, 0.6f, 1.0f}, 2.2f, 1.3f},
}};

// What a crypt brings, level by level. Each spawn point joins at a level and then, up to the last level,
// shortens its interval and mixes in more of its rising kind, so no level is a cliff. Points left out of a
// crypt's list have no delay and never spawn.
struct SpawnPlan {
    int fromLevel;               // kMaxLevel: never
    float delayFirst, delayLast; // seconds between attempts, at fromLevel and at the last level
    MonsterTypes base, rising;
    float risingFirst, risingLast; // share of the rising kind, at fromLevel and at the last level
    float fromSecond = 0.5f;       // first attempt this long into the run; later ones are the crypt's surge
};

inline constexpr float kSurgeAfter = 1.0f;
inline constexpr bool IsSurge(const SpawnPlan& plan) {
    return plan.fromSecond > kSurgeAfter;
}

inline constexpr int kLastCryptLevel = 9;
inline constexpr int kNever = kLastCryptLevel + 1;
// The spawner picks evenly among its entries, so repeating a kind weighs it.
inline constexpr int kSpawnEntries = 20;

// Up to six points: the far corners, the far middle, the middles of the side walls, then the far left corner
// again. A point whose first attempt comes late in the run is the crypt's surge.
using CryptPlan = std::array<SpawnPlan, 6>;

inline constexpr std::array<CryptPlan, 7> CryptPlans() {
    using enum MonsterTypes;
    return {{
        // The Castle: undead in numbers among knights, two-handers from level 2, then shields and two-handers
        // from the side walls too: crowds closing in from three sides; keep moving and keep casting.
        {{{0, 3.1f, 2.5f, UndeadNormal, SkeletonKnightNormal, 0.35f, 0.6f},
          {2, 9.0f, 4.5f, SkeletonKnightNormal, SkeletonKnight2Hands, 0.3f, 0.8f},
          {3, 9.0f, 5.0f, UndeadShield, SkeletonKnightShield, 0.2f, 0.6f},
          {4, 10.0f, 5.0f, UndeadNormal, SkeletonKnight2Hands, 0.3f, 0.7f},
          {6, 10.0f, 6.0f, SkeletonKnightShield, SkeletonKnight2Hands, 0.3f, 0.6f}}},
        // The beasts' crypt: knights in numbers, a ghoul now and then and a dragonide rarely, until the pack
        // of ghouls (fast, hard-hitting, slow to die) breaks in from a side wall for the last fifty seconds:
        // keep the strength for the end, slow them, outrun them, drink in time.
        {{{0, 3.4f, 2.5f, SkeletonKnightNormal, SkeletonKnightNormal, 0.0f, 0.0f},
          {0, 24.0f, 12.0f, Ghoul, Ghoul, 0.0f, 0.0f},
          {0, 24.0f, 11.0f, UndeadNormal, Dragonide, 0.05f, 0.25f},
          {0, 3.0f, 2.0f, Ghoul, Ghoul, 0.0f, 0.0f, 100.0f}}},
        // The knights: shields that soak the spells and two-handers that punish standing still, also from a
        // side wall, coming fast, and a dragonide rarely: heavy blows, so armour, blocks and potions count.
        {{{0, 3.0f, 2.2f, SkeletonKnightNormal, SkeletonKnightShield, 0.3f, 0.6f},
          {0, 5.5f, 3.0f, SkeletonKnightShield, SkeletonKnight2Hands, 0.3f, 0.8f},
          {0, 26.0f, 10.0f, UndeadNormal, Dragonide, 0.05f, 0.15f},
          {0, 14.0f, 9.0f, SkeletonKnightNormal, SkeletonKnight2Hands, 0.3f, 0.6f}}},
        // A wall of shields and undead with knights and ghouls slipping through it, and the ghouls' rush
        // at the end: pick the target that matters.
        {{{0, 2.6f, 2.4f, UndeadShield, SkeletonKnightShield, 0.4f, 0.55f},
          {0, 7.0f, 5.0f, SkeletonKnightNormal, Ghoul, 0.3f, 0.5f},
          {0, 14.0f, 9.0f, UndeadShield, UndeadNormal, 0.05f, 0.5f},
          {0, 3.0f, 2.0f, Ghoul, Ghoul, 0.0f, 0.0f, 100.0f}}},
        // Two-handers in numbers and coming fast, shields behind them with ghouls among them: armour, blocks,
        // potion timing, and no standing still.
        {{{0, 2.3f, 2.2f, SkeletonKnightNormal, SkeletonKnight2Hands, 0.65f, 0.85f},
          {0, 3.6f, 3.2f, SkeletonKnight2Hands, SkeletonKnight2Hands, 0.0f, 0.0f},
          {0, 11.0f, 7.5f, SkeletonKnightShield, Ghoul, 0.15f, 0.35f}}},
        // The lair: shields and undead in numbers, two-handers with ghouls, and now and then a dragonide,
        // whose one blow kills: keep it at a distance; a revival pays here.
        {{{0, 2.6f, 2.4f, SkeletonKnightShield, UndeadNormal, 0.45f, 0.55f},
          {0, 4.5f, 4.0f, SkeletonKnight2Hands, Ghoul, 0.15f, 0.3f},
          {0, 12.0f, 7.0f, UndeadNormal, Dragonide, 0.02f, 0.08f}}},
        // The seventh, shown only once every crypt is complete: a bit of each.
        {{{0, 2.6f, 2.2f, SkeletonKnightNormal, Ghoul, 0.3f, 0.5f},
          {0, 3.6f, 3.0f, SkeletonKnightShield, SkeletonKnight2Hands, 0.5f, 0.8f},
          {0, 12.0f, 7.0f, UndeadNormal, Dragonide, 0.2f, 0.5f}}},
    }};
}

// Each crypt level quickens (below 1) or slows (above 1) all its points' delays. Found by a seeded search
// against heroes carried from run to run with three ways of spending talent points: they grow by leaps
// (talents that monsters are not scaled to), which the straight lines of the plans above cannot follow.
// A crypt's first levels are slower: a hero who takes the lowest level first arrives there early.
using LevelPace = std::array<float, kLastCryptLevel + 1>;
inline constexpr std::array<LevelPace, 7> CryptPace{{
    {1.00f, 0.92f, 1.30f, 1.30f, 1.20f, 1.41f, 1.50f, 1.24f, 1.50f, 1.20f},
    {1.04f, 0.74f, 0.82f, 1.00f, 1.13f, 1.00f, 1.13f, 1.22f, 1.28f, 1.38f},
    {1.20f, 0.85f, 0.70f, 0.74f, 1.00f, 1.00f, 1.13f, 1.13f, 1.10f, 1.31f},
    {1.00f, 1.17f, 0.98f, 0.96f, 1.17f, 1.08f, 1.46f, 1.46f, 1.46f, 1.61f},
    {0.31f, 0.45f, 0.40f, 0.31f, 0.40f, 0.40f, 0.40f, 0.58f, 0.46f, 0.51f},
    {0.57f, 0.50f, 0.45f, 0.57f, 0.64f, 0.50f, 0.64f, 0.64f, 0.72f, 0.95f},
    {1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f},
}};

// The surge's pace at each level on top of the crypt's; 0: no surge at that level.
inline constexpr std::array<LevelPace, 7> SurgePace{{
    {0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f},
    {1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f},
    {0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f},
    {1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f},
    {0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f},
    {0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f},
    {0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f},
}};

// A point's values at a level, 0 (the point is not there) when the level is below its first.
inline float SpawnDelayAt(const SpawnPlan& plan, int level) {
    if (level < plan.fromLevel) {
        return 0.0f;
    }
    const int span = kLastCryptLevel - plan.fromLevel;
    const float t = span > 0 ? static_cast<float>(level - plan.fromLevel) / static_cast<float>(span) : 1.0f;
    return plan.delayFirst + (plan.delayLast - plan.delayFirst) * t;
}

inline std::vector<MonsterTypes> SpawnKindsAt(const SpawnPlan& plan, int level) {
    const int span = kLastCryptLevel - plan.fromLevel;
    const float t = span > 0 ? static_cast<float>(level - plan.fromLevel) / static_cast<float>(span) : 1.0f;
    const float share = plan.risingFirst + (plan.risingLast - plan.risingFirst) * t;
    const int rising = static_cast<int>(share * static_cast<float>(kSpawnEntries) + 0.5f);
    std::vector<MonsterTypes> kinds(static_cast<std::size_t>(kSpawnEntries - rising), plan.base);
    kinds.insert(kinds.end(), static_cast<std::size_t>(rising), plan.rising);
    return kinds;
}

// Each crypt's own look.
struct CryptLook {
    float halfSize; // the floor is a square of twice this
    glm::vec4 floor;
    glm::vec4 wall;
    glm::vec4 pillar;
    glm::vec3 light;
    float lightIntensity;
    int pillarsPerSide;
};

inline constexpr float WallHeight = 3.5f;
inline constexpr float WallThickness = 1.0f;

inline constexpr std::array<CryptLook, 7> CryptLooks{{
    {13.0f,
     {0.32f, 0.3f, 0.28f, 1.0f},
     {0.45f, 0.42f, 0.38f, 1.0f},
     {0.55f, 0.5f, 0.45f, 1.0f},
     {1.0f, 0.85f, 0.6f},
     1.0f,
     2},
    {14.0f,
     {0.25f, 0.2f, 0.15f, 1.0f},
     {0.35f, 0.25f, 0.18f, 1.0f},
     {0.4f, 0.3f, 0.2f, 1.0f},
     {1.0f, 0.6f, 0.35f},
     0.9f,
     3},
    {12.0f,
     {0.2f, 0.22f, 0.28f, 1.0f},
     {0.3f, 0.32f, 0.4f, 1.0f},
     {0.4f, 0.42f, 0.5f, 1.0f},
     {0.6f, 0.7f, 1.0f},
     0.9f,
     2},
    {13.0f,
     {0.18f, 0.25f, 0.18f, 1.0f},
     {0.25f, 0.35f, 0.25f, 1.0f},
     {0.3f, 0.45f, 0.3f, 1.0f},
     {0.6f, 1.0f, 0.6f},
     0.8f,
     3},
    {14.0f,
     {0.28f, 0.15f, 0.15f, 1.0f},
     {0.4f, 0.2f, 0.2f, 1.0f},
     {0.5f, 0.25f, 0.2f, 1.0f},
     {1.0f, 0.45f, 0.35f},
     0.9f,
     2},
    {15.0f,
     {0.15f, 0.12f, 0.2f, 1.0f},
     {0.25f, 0.2f, 0.32f, 1.0f},
     {0.35f, 0.28f, 0.45f, 1.0f},
     {0.8f, 0.5f, 1.0f},
     0.8f,
     3},
    {12.0f,
     {0.3f, 0.3f, 0.32f, 1.0f},
     {0.5f, 0.5f, 0.55f, 1.0f},
     {0.6f, 0.6f, 0.65f, 1.0f},
     {0.9f, 0.95f, 1.0f},
     1.0f,
     2},
}};

// Spawn points sit this far in from the walls; the first three are the far corners and the far middle.
inline constexpr float SpawnInset = 2.0f;

// Interface (reference canvas 1280 x 720; nothing important within 3 % of an edge).
inline constexpr float SafeX = 48.0f;
inline constexpr float SafeY = 28.0f;
inline constexpr glm::vec4 HealthColor{0.8f, 0.12f, 0.12f, 1.0f};
inline constexpr glm::vec4 ManaColor{0.15f, 0.35f, 0.9f, 1.0f};
inline constexpr glm::vec4 ClockColor{0.85f, 0.7f, 0.2f, 1.0f};
inline constexpr glm::vec4 ExpColor{0.55f, 0.3f, 0.8f, 1.0f};
// Pictured buttons are drawn near their own colours.
inline constexpr glm::vec4 IconTint{1.0f, 1.0f, 1.0f, 0.95f};
inline constexpr glm::vec4 NoticeColor{1.0f, 0.3f, 0.3f, 1.0f};
inline constexpr float NoticeSeconds = 1.5f;
inline constexpr float TransitionSeconds = 1.0f;
inline constexpr float MonsterBarWidth = 1.2f;
// The screen edge reddens with this colour when the hero is low or struck.
inline constexpr glm::vec4 HurtEdgeColor{0.85f, 0.05f, 0.02f, 0.0f};

} // namespace GameZoneTunables
