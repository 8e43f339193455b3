/*
 * Registers a show and a hide operation on waking, so the name must be set before then. Showing
 * stamps the scene's clock, and Update raises the image's alpha from that stamp.
 */
#include "scenes/GameZoneNotice.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"

#include <algorithm>

void GameZoneNotice::Awake() {
    RegisterOperation("Show" + name, [this] { Show(true); });
    RegisterOperation("Hide" + name, [this] { Show(false); });
}

void GameZoneNotice::Show(bool shown) {
    if (target != nullptr) {
        target->SetActive(shown);
    }
    // A negative stamp means hidden and stops the fade.
    shownAt = shown ? scene().Elapsed() : -1.0;
    if (fade != nullptr) {
        fade->color.a = 0.0f;
    }
}

void GameZoneNotice::Update() {
    if (fade == nullptr || shownAt < 0.0 || fadeSeconds <= 0.0f) {
        return;
    }
    fade->color.a = std::min(1.0f, static_cast<float>(scene().Elapsed() - shownAt) / fadeSeconds);
}
