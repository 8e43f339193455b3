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

// Spawning by crypt level: each spawn point's interval between attempts (0: no such point). The first
// point speeds up from 6 s to 3 s; extra points join at higher levels at a slower pace.
struct Rhythm {
    std::array<float, 3> spawnDelays;
};

inline constexpr std::array<Rhythm, 10> LevelRhythm{{
    {{6.0f, 0.0f, 0.0f}},
    {{5.6f, 0.0f, 0.0f}},
    {{5.2f, 0.0f, 0.0f}},
    {{4.8f, 0.0f, 0.0f}},
    {{4.4f, 0.0f, 0.0f}},
    {{4.0f, 12.0f, 0.0f}},
    {{3.8f, 10.0f, 0.0f}},
    {{3.5f, 9.0f, 0.0f}},
    {{3.2f, 8.0f, 12.0f}},
    {{3.0f, 7.0f, 10.0f}},
}};

// Which kinds come, per crypt and band of levels: 0-2, 3-5, 6-7, 8-9. Every listed kind can come.
using Roster = std::array<std::vector<MonsterTypes>, 4>;

inline int LevelBand(int level) {
    return level <= 2 ? 0 : level <= 5 ? 1 : level <= 7 ? 2 : 3;
}

inline std::array<Roster, 7> CryptRosters() {
    using enum MonsterTypes;
    return {{
        // The Castle: the undead first, then the knights.
        {{{UndeadNormal},
          {UndeadNormal, UndeadShield},
          {UndeadNormal, UndeadShield, SkeletonKnightNormal},
          {UndeadShield, SkeletonKnightNormal, SkeletonKnightShield}}},
        // The beasts' crypt: ghouls from the middle levels on.
        {{{UndeadNormal, SkeletonKnightNormal},
          {SkeletonKnightNormal, UndeadShield},
          {SkeletonKnightNormal, Ghoul},
          {SkeletonKnightShield, Ghoul}}},
        {{{SkeletonKnightNormal},
          {SkeletonKnightNormal, SkeletonKnightShield},
          {SkeletonKnightShield, SkeletonKnight2Hands},
          {SkeletonKnight2Hands, SkeletonKnightShield}}},
        {{{SkeletonKnightShield, UndeadShield},
          {Ghoul, UndeadShield},
          {Ghoul, SkeletonKnight2Hands},
          {Ghoul, Dragonide}}},
        {{{SkeletonKnight2Hands, SkeletonKnightNormal},
          {SkeletonKnight2Hands, SkeletonKnightShield},
          {Ghoul, SkeletonKnight2Hands},
          {Ghoul, Dragonide}}},
        {{{Ghoul, SkeletonKnightShield},
          {Ghoul, SkeletonKnight2Hands},
          {Ghoul, Dragonide},
          {Dragonide, Ghoul}}},
        // Open from the start beside the Castle, a little harder.
        {{{UndeadNormal, UndeadShield},
          {UndeadShield, SkeletonKnightNormal},
          {SkeletonKnightNormal, SkeletonKnightShield},
          {SkeletonKnightShield, SkeletonKnight2Hands}}},
    }};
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
