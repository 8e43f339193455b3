/*
 * Writes an animator state's progress into the alpha of the Image on the same object, starting
 * from zero on entry.
 */
#include "scenes/RestZoneFade.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

#include <algorithm>

namespace {

void SetAlpha(engine::Animator& animator, float alpha) {
    if (auto* image = animator.gameObject().GetComponent<engine::Image>()) {
        // Keeps the alpha at 1 if the normalized time runs past it.
        image->color.a = std::clamp(alpha, 0.0f, 1.0f);
    }
}

} // namespace

void RestZoneFade::OnStateEnter(engine::Animator& animator) {
    SetAlpha(animator, 0.0f);
}

void RestZoneFade::OnStateUpdate(engine::Animator& animator) {
    SetAlpha(animator, animator.NormalizedTime());
}
