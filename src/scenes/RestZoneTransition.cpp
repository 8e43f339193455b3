/*
 * Builds the overlay's transition cover, a transparent black image with an animator, and hands
 * that animator to the map. "Start" leads from any state into "FadeOut", which lasts
 * miniMapUI::TransitionSeconds and carries the RestZoneFade behaviour. No transition back to
 * "Idle" is set up here.
 */
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "hub/miniMapUI.h"
#include "scenes/RestZoneFade.h"
#include "scenes/RestZoneParts.h"
#include "scenes/UiBuilder.h"

#include <memory>

void BuildRestZoneTransition(RestZoneParts& parts) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Transition";
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("FadeOut", miniMapUI::TransitionSeconds, false).AddBehaviour<RestZoneFade>();
    controller->AddAnyStateTransition("FadeOut", "Start");

    engine::Image& cover = UiBuilder::Panel(parts.scene, &parts.ui, "Transition", UiPlace::In(0, 0, 0, 0),
                                            {0.0f, 0.0f, 0.0f, 0.0f});
    // The zero place given above is only a placeholder; stretching makes the cover fill its parent
    // at any window size.
    cover.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // Never in the way of a tap.
    cover.raycastTarget = false;
    auto& animator = cover.gameObject().AddComponent<engine::Animator>();
    animator.controller = controller;
    parts.map->transition = &animator;
}
