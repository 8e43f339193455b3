/*
 * Works out a figure's joint angles afresh for each presented frame and writes them over the rest
 * pose saved in Start. LateUpdate begins with the fixed lean, lets the walk, idle, attack and
 * flinch steps add their offsets, or the fall alone for a corpse, then applies the sum and paints
 * the flash. Because the offsets start from zero each time, they never pile up; only the walk
 * phase and weight, the breath clock, the hit timers and the last position and health carry over.
 */
#include "scenes/GameZonePose.h"

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "run/MonsterManager.h"

#include <algorithm>
#include <cmath>

using Assets::Scriptts::Models::GameManager;

namespace {

constexpr float Pi = 3.14159265f;
// Below this ground speed a figure stands; the walk weight follows in about a fifth of a second.
constexpr float WalkingSpeed = 0.25f;
constexpr float WalkBlendRate = 6.0f;
constexpr float FallSeconds = 0.5f;
// Later than FallSeconds, so the corpse lies still for a quarter of a second before it sinks.
constexpr float SinkAfter = 0.75f;

// Smooth step with flat ends: 0.25 gives about 0.16 and 0.5 gives 0.5. The clamp lets callers pass
// times before the start or past the end.
float Ease(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

std::size_t Index(Joint joint) {
    return static_cast<std::size_t>(joint);
}

// 0 at rest, up to 1 wound up before the blow, -1 at the blow, back to 0 by the end of the swing.
float Swing(float t, float strikeAt, float length) {
    // With strikeAt 0.5 and length 1, the wind-up ends at 0.34, the swing crosses 0 at 0.42,
    // reaches -1 at 0.5 and is back to -0.5 at 0.75. The 0.01 floors here keep a very early strike
    // from dividing by zero.
    constexpr float SwingSeconds = 0.16f;
    const float windUpEnds = std::max(strikeAt - SwingSeconds, 0.01f);
    if (t < windUpEnds) {
        return Ease(t / windUpEnds);
    }
    if (t < strikeAt) {
        return 1.0f - 2.0f * Ease((t - windUpEnds) / std::max(strikeAt - windUpEnds, 0.01f));
    }
    return -1.0f + Ease((t - strikeAt) / std::max(length - strikeAt, 0.01f));
}

// Wound-up and struck angles, blended by the swing.
float Between(float swing, float woundUp, float struck) {
    // The sign chooses the pose: swing 0.5 with -165 wound up gives -82.5, and swing -1 with -45
    // struck gives -45. Both sides are 0 at swing 0, so the joint doesn't jump.
    return swing >= 0.0f ? woundUp * swing : struck * -swing;
}

} // namespace

engine::GameObject& GameZonePose::JointObject(Joint joint) const {
    return joints[Index(joint)]->gameObject();
}

void GameZonePose::Start() {
    animator = gameObject().GetComponent<engine::Animator>();
    monster = gameObject().GetComponent<MonsterManager>();
    // Rest rotations must be read before the first Apply, or a posed angle would be taken for
    // rest. A figure may lack joints; their slots stay null and are skipped.
    for (std::size_t i = 0; i < JointCount; ++i) {
        if (joints[i] != nullptr) {
            rest[i] = joints[i]->LocalRotation();
        }
    }
    if (joints[Index(Joint::Body)] != nullptr) {
        bodyRest = joints[Index(Joint::Body)]->LocalPosition();
    }
    lastPosition = transform().Position();
    lastHealth = Health();
    started = true;
}

// Returns -1 when there is no health to read, such as a monster whose enemy is not set yet.
int GameZonePose::Health() const {
    if (monster != nullptr) {
        return monster->enemy ? monster->enemy->CurrentHealth : -1;
    }
    if (gameObject().CompareTag("Player") && GameManager::Player) {
        return GameManager::Player->CurrentHealth;
    }
    return -1;
}

void GameZonePose::Struck(const glm::vec4& color) {
    // A new hit restarts both timers in full; hits do not add up.
    flinchLeft = flinchSeconds;
    flashLeft = flashSeconds;
    flashing = color;
}

float GameZonePose::Flash() const {
    return flashSeconds > 0.0f ? std::clamp(flashLeft / flashSeconds, 0.0f, 1.0f) : 0.0f;
}

void GameZonePose::WatchHealth() {
    const int health = Health();
    // Both readings must be known, so health going from -1 to 100 is not a hit, while 100 to 80
    // is. Healing only moves the mark.
    if (lastHealth >= 0 && health >= 0 && health < lastHealth) {
        Struck(flashColor);
    }
    lastHealth = health;
}

void GameZonePose::Walk(Angles& angles, float dt) {
    const glm::vec3 at = transform().Position();
    // Height is left out, so only ground movement drives the legs.
    const glm::vec2 moved{at.x - lastPosition.x, at.z - lastPosition.z};
    lastPosition = at;
    const float distance = glm::length(moved);
    const bool walking = dt > 0.0f && distance / dt > WalkingSpeed;
    // Closes a share of the gap each frame: at 60 frames a second that is a tenth, leaving about
    // 28% after 0.2 seconds. The cap at 1 prevents overshoot on a long frame.
    walkWeight += (static_cast<float>(walking) - walkWeight) * std::min(1.0f, WalkBlendRate * dt);
    // The phase follows distance, not time, so the feet keep pace with the ground. One stride adds
    // Pi, half a cycle; the wrap keeps the number small.
    phase = std::fmod(phase + distance / std::max(stride, 0.1f) * Pi, 2.0f * Pi);
    const float step = std::sin(phase) * strideDegrees * walkWeight;
    angles.degrees[Index(Joint::LegL)].x += step;
    angles.degrees[Index(Joint::LegR)].x -= step;
    // Each arm swings against the leg on its own side.
    angles.degrees[Index(Joint::ArmL)].x -= step * 0.8f;
    angles.degrees[Index(Joint::ArmR)].x += step * 0.8f;
    angles.degrees[Index(Joint::Torso)].y += step * 0.25f;
    angles.degrees[Index(Joint::Tail)].y += step * 0.6f;
    // Lifts the body twice a cycle, highest when the legs pass each other and the step is 0.
    angles.bodyShift.y += std::abs(std::cos(phase)) * 0.05f * stride * walkWeight;
}

void GameZonePose::Idle(Angles& angles) const {
    const float b = std::sin(breath * 2.2f);
    angles.degrees[Index(Joint::Torso)].x += b * 1.5f;
    // Cancels the torso's breathing tilt, so the head stays level.
    angles.degrees[Index(Joint::Head)].x -= b * 1.5f;
    angles.degrees[Index(Joint::ArmL)].z -= 4.0f + b * 2.0f;
    angles.degrees[Index(Joint::ArmR)].z += 4.0f + b * 2.0f;
    angles.degrees[Index(Joint::Jaw)].x += 6.0f + b * 4.0f;
    angles.degrees[Index(Joint::Tail)].y += std::sin(breath * 1.3f) * 12.0f;
}

void GameZonePose::Attack(Angles& angles, float t) const {
    auto& d = angles.degrees;
    if (strike == StrikeStyle::Cast) {
        // The staff swings up to point where the bolt goes, holds while it flies, then drops back.
        const float raise = Ease(t / 0.08f) * (1.0f - Ease((t - 0.38f) / 0.2f));
        // The raise is full at 0.08 seconds, holds to 0.38 and is gone by 0.58, whatever strikeAt
        // and attackSeconds say.
        d[Index(Joint::ArmR)].x -= 95.0f * raise;
        d[Index(Joint::ArmL)].x -= 40.0f * raise;
        d[Index(Joint::ArmL)].z -= 20.0f * raise;
        d[Index(Joint::Torso)].x += 8.0f * raise;
        d[Index(Joint::Torso)].y -= 12.0f * raise;
        return;
    }
    const float s = Swing(t, strikeAt, attackSeconds);
    switch (strike) {
    case StrikeStyle::Chop:
        d[Index(Joint::ArmR)].x += Between(s, -165.0f, -45.0f);
        d[Index(Joint::ArmL)].x += Between(s, -40.0f, -70.0f);
        d[Index(Joint::Torso)].x += Between(s, -10.0f, 18.0f);
        break;
    case StrikeStyle::Thrust:
        d[Index(Joint::ArmR)].x += Between(s, 35.0f, -95.0f);
        d[Index(Joint::ArmL)].x += Between(s, -60.0f, -30.0f);
        d[Index(Joint::Torso)].x += Between(s, -8.0f, 15.0f);
        d[Index(Joint::Torso)].y += Between(s, 20.0f, -15.0f);
        break;
    case StrikeStyle::Bite:
        d[Index(Joint::Head)].x += Between(s, -30.0f, 20.0f);
        d[Index(Joint::Jaw)].x += Between(s, 40.0f, 0.0f);
        d[Index(Joint::Torso)].x += Between(s, -15.0f, 25.0f);
        d[Index(Joint::ArmL)].x += Between(s, -50.0f, -100.0f);
        d[Index(Joint::ArmR)].x += Between(s, -50.0f, -100.0f);
        break;
    case StrikeStyle::Sweep:
        d[Index(Joint::ArmR)].x += Between(s, -150.0f, -60.0f);
        d[Index(Joint::ArmL)].x += Between(s, -150.0f, -60.0f);
        d[Index(Joint::Torso)].y += Between(s, 40.0f, -45.0f);
        d[Index(Joint::Torso)].x += Between(s, -10.0f, 15.0f);
        d[Index(Joint::Jaw)].x += Between(s, 30.0f, 5.0f);
        break;
    case StrikeStyle::Cast:
        break;
    }
}

// Replaces the other motions. At 1 second the body is fully tipped and has sunk (1 - 0.75) * 0.8 =
// 0.2.
void GameZonePose::Fall(Angles& angles, float t) const {
    const float fall = Ease(t / FallSeconds);
    auto& d = angles.degrees;
    d[Index(Joint::Body)].x -= 85.0f * fall;
    d[Index(Joint::ArmL)].z -= 50.0f * fall;
    d[Index(Joint::ArmR)].z += 50.0f * fall;
    d[Index(Joint::Head)].x -= 25.0f * fall;
    d[Index(Joint::Jaw)].x += 30.0f * fall;
    d[Index(Joint::LegL)].x -= 15.0f * fall;
    // Once down, the corpse sinks into the floor before it is removed.
    angles.bodyShift.y -= std::max(0.0f, t - SinkAfter) * 0.8f;
}

void GameZonePose::Flinch(Angles& angles) const {
    // Strongest at the moment of the hit and easing out from there, so the figure snaps back and
    // then recovers.
    const float f = Ease(flinchLeft / std::max(flinchSeconds, 0.01f));
    angles.degrees[Index(Joint::Torso)].x -= 22.0f * f;
    angles.degrees[Index(Joint::Head)].x -= 15.0f * f;
    angles.degrees[Index(Joint::ArmL)].z -= 25.0f * f;
    angles.degrees[Index(Joint::ArmR)].z += 25.0f * f;
}

void GameZonePose::Apply(const Angles& angles) {
    for (std::size_t i = 0; i < JointCount; ++i) {
        if (joints[i] == nullptr) {
            continue;
        }
        // The offset multiplies on the right, which turns the joint about its own rested axes;
        // swapping the factors would turn it about its parent's.
        joints[i]->SetLocalRotation(rest[i] * glm::quat(glm::radians(angles.degrees[i])));
    }
    if (engine::Transform* body = joints[Index(Joint::Body)]) {
        body->SetLocalPosition(bodyRest + angles.bodyShift);
    }
}

void GameZonePose::Paint() {
    const float f = Flash();
    for (const auto& paint : paints) {
        // At f 0 this restores the part's own colour and glow. Alpha stays the part's own, so a
        // flash never changes its opacity.
        paint.renderer->color = glm::mix(paint.color, glm::vec4{glm::vec3{flashing}, paint.color.a}, f);
        paint.renderer->emissive = glm::mix(paint.glow, 1.0f, f);
    }
}

void GameZonePose::LateUpdate() {
    // A skipped frame advances nothing, so a health drop is still noticed at the next posed one.
    if (!engine::Application::Presented()) {
        return;
    }
    if (!started || animator == nullptr) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    breath += dt;
    flinchLeft = std::max(0.0f, flinchLeft - dt);
    flashLeft = std::max(0.0f, flashLeft - dt);
    // Comes after the timers are reduced, so a fresh hit shows at full strength in its first
    // frame.
    WatchHealth();

    Angles angles;
    // These assign where the later steps add, so they must come first. With a hunch of 20 the head
    // turns back by 12.
    angles.degrees[Index(Joint::Torso)].x = hunchDegrees;
    angles.degrees[Index(Joint::Head)].x = -hunchDegrees * 0.6f;
    angles.degrees[Index(Joint::ArmL)].x = -reachDegrees;
    angles.degrees[Index(Joint::ArmR)].x = -reachDegrees;
    const std::string& state = animator->CurrentState();
    // Health is watched before this branch, so the killing blow still flashes, though a corpse
    // doesn't flinch.
    if (state == "Death") {
        Fall(angles, animator->StateTime());
    } else {
        Walk(angles, dt);
        Idle(angles);
        if (state == "Attack") {
            Attack(angles, animator->StateTime());
        }
        Flinch(angles);
    }
    Apply(angles);
    Paint();
}
