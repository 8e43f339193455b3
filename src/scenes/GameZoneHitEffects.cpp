/*
 * Turns the result of a spell hit into sparks, a floating damage number and a camera shake. Show
 * picks a HitLook by the kind of hit and feeds its values to the three outputs in turn. Each
 * output is an optional pointer, and one left null is skipped while the others still work.
 */
#include "scenes/GameZoneHitEffects.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Transform.h"
#include "run/MonsterManager.h"
#include "scenes/GameZoneCameraShake.h"
#include "scenes/GameZoneDamageNumbers.h"
#include "scenes/GameZoneTunables.h"

#include <cmath>
#include <string>

using namespace GameZoneTunables;

namespace {

// The looks below are filled by position, so reordering these fields changes them. A `shake` of 0
// means the camera stays still.
struct HitLook {
    glm::vec4 sparks;
    glm::vec4 number;
    int count;
    float speed;
    float fontSize;
    float shake;
};

// Plain, second of a double shot, critical, insta-kill.
constexpr HitLook PlainHit{{0.5f, 0.85f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 14, 4.0f, 30.0f, 0.0f};
constexpr HitLook SecondHit{{0.85f, 0.6f, 1.0f, 1.0f}, {0.8f, 0.85f, 1.0f, 1.0f}, 14, 4.5f, 30.0f, 0.0f};
constexpr HitLook CriticalHit{{1.0f, 0.7f, 0.2f, 1.0f}, {1.0f, 0.82f, 0.2f, 1.0f}, 28, 6.5f, 46.0f, 0.35f};
constexpr HitLook InstaKillHit{{1.0f, 0.25f, 0.9f, 1.0f}, {1.0f, 0.35f, 1.0f, 1.0f}, 40, 8.0f, 50.0f, 0.6f};

// The strongest kind wins: an insta-kill hides a critical, and a critical hides the second shot,
// so a critical second shot looks like any other critical.
const HitLook& LookOf(const SpellHit& hit) {
    if (hit.instaKill) {
        return InstaKillHit;
    }
    if (hit.critical) {
        return CriticalHit;
    }
    return hit.second ? SecondHit : PlainHit;
}

} // namespace

void GameZoneHitEffects::Burst(const glm::vec3& at, const glm::vec4& color, int count, float speed) {
    if (sparks == nullptr) {
        return;
    }
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        // Height runs from -0.1 to 1.1 before normalizing, so sparks fly mostly upwards.
        glm::vec3 direction{unit(random_), unit(random_) * 0.6f + 0.5f, unit(random_)};
        direction = glm::normalize(direction + glm::vec3{0.0f, 0.001f, 0.0f});
        // Between 40 % and 100 % of `speed`: a plain hit's 4.0 gives 1.6 to 4.0.
        const float pace = speed * (0.4f + 0.6f * std::abs(unit(random_)));
        const float size = 0.12f + 0.1f * std::abs(unit(random_));
        sparks->Emit(at, direction * pace, color, size, 0.35f + 0.25f * std::abs(unit(random_)));
    }
    // A bright core that lingers a moment where the bolt struck.
    sparks->Emit(at, glm::vec3{0.0f}, glm::vec4{1.0f, 1.0f, 1.0f, 0.9f}, 0.9f, 0.16f);
}

void GameZoneHitEffects::Show(const SpellHit& hit) {
    if (!engine::Application::Presented()) {
        return;
    }
    if (hit.target == nullptr) {
        return;
    }
    const HitLook& look = LookOf(hit);
    const glm::vec3 at = hit.target->transform().Position() + glm::vec3{0.0f, 0.2f, 0.0f};
    Burst(at, look.sparks, look.count, look.speed);
    // A hit that took nothing still throws sparks but shows no number.
    if (numbers != nullptr && hit.amount > 0) {
        std::string text = std::to_string(hit.amount);
        if (hit.critical || hit.instaKill) {
            text += "!";
        }
        numbers->Show(at + glm::vec3{0.0f, 1.2f, 0.0f}, text, look.fontSize, look.number);
    }
    if (shake != nullptr && look.shake > 0.0f) {
        shake->Shake(look.shake);
    }
}
