/*
 * While the bolt is above its rest height, each presented frame scatters jittered sparks between
 * its last and current positions.
 */
#include "scenes/GameZoneSpellTrail.h"

#include "engine/Application.h"
#include "engine/Particles.h"
#include "engine/Transform.h"

void GameZoneSpellTrail::LateUpdate() {
    if (!engine::Application::Presented()) {
        return;
    }
    const glm::vec3 at = transform().Position();
    const bool flying = at.y > restBelow;
    if (sparks != nullptr && flying) {
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        // Spread along the way covered this frame, so a fast bolt leaves an unbroken line.
        const glm::vec3 from = flying_ ? last_ : at;
        for (int i = 0; i < perFrame; ++i) {
            // The half step centres each spark in its slice: three sparks sit at 1/6, 1/2 and 5/6.
            const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(perFrame);
            const glm::vec3 jitter{unit(random_) * 0.12f, unit(random_) * 0.12f, unit(random_) * 0.12f};
            sparks->Emit(glm::mix(from, at, along) + jitter, jitter * 4.0f + glm::vec3{0.0f, 0.6f, 0.0f},
                         color, 0.32f, 0.28f);
        }
    }
    // Updated at rest too, so a new flight starts at the bolt.
    last_ = at;
    flying_ = flying;
}
