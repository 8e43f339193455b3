/*
 * Watches the hero's health and turns its changes into a reddened screen edge, a vibration and a
 * camera shake. LateUpdate compares this frame's health with the last one, calls Struck on a loss,
 * then works out one redness value and spreads it over the edge pieces.
 */
#include "scenes/GameZoneHurt.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Haptics.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "scenes/GameZoneCameraShake.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Assets::Scriptts::Models::GameManager;

void GameZoneHurt::Start() {
    // -1 stands for no health seen yet, so the first reading is not taken for a blow.
    lastHealth_ = GameManager::Player ? GameManager::Player->CurrentHealth : -1;
}

void GameZoneHurt::Struck(int lost, int maxHealth) {
    // Losing 10 of 100 gives 0.1, heavy by the default 0.08: the second vibration value is 0.8 and
    // the shake 0.5.
    const float share = maxHealth > 0 ? static_cast<float>(lost) / static_cast<float>(maxHealth) : 0.0f;
    flare_ = flareSeconds;
    engine::Haptics::Vibrate(share >= heavyShare ? 0.18f : 0.07f,
                             std::clamp(0.4f + share * 4.0f, 0.4f, 1.0f));
    if (shake != nullptr && share >= heavyShare) {
        shake->Shake(std::clamp(share * 5.0f, 0.3f, 1.0f));
    }
}

void GameZoneHurt::LateUpdate() {
    if (!engine::Application::Presented()) {
        return;
    }
    const auto& player = GameManager::Player;
    if (!player) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    time_ += dt;
    flare_ = std::max(0.0f, flare_ - dt);
    const int health = player->CurrentHealth;
    const int maxHealth = std::max(player->MaxHealth(), 1);
    // Healing and the killing blow pass without a flare.
    if (lastHealth_ >= 0 && health < lastHealth_ && player->IsAlive) {
        Struck(lastHealth_ - health, maxHealth);
    }
    lastHealth_ = health;
    const float share = static_cast<float>(std::max(health, 0)) / static_cast<float>(maxHealth);
    float low = 0.0f;
    if (share < lowShare) {
        // Runs from 0 at the threshold to 1 at no health, so the pulse strengthens as health
        // falls.
        const float depth = 1.0f - share / lowShare;
        low = (0.45f + 0.25f * std::sin(time_ * 5.0f)) * (0.5f + 0.5f * depth);
    }
    // The stronger of pulse and flare wins; they are not added.
    redness_ = std::clamp(std::max(low, flare_ / std::max(flareSeconds, 0.01f) * 0.8f), 0.0f, 1.0f);
    // What each band lets through, and what all the bands from k on let through together.
    const int bands = std::max(edgeBands, 1);
    // The extra last entry stays 1, so a piece whose index is `edgeBands` gets no tint from that
    // direction.
    std::vector<float> through(static_cast<std::size_t>(bands) + 1, 1.0f);
    for (int band = bands - 1; band >= 0; --band) {
        const float strength = 1.0f - static_cast<float>(band) / static_cast<float>(bands);
        through[static_cast<std::size_t>(band)] =
            through[static_cast<std::size_t>(band) + 1] * (1.0f - redness_ * 0.32f * strength);
    }
    const auto at = [&](int from) { return through[static_cast<std::size_t>(std::clamp(from, 0, bands))]; };
    for (const EdgePiece& piece : edge) {
        piece.image->color.a = 1.0f - at(piece.fromX) * at(piece.fromY);
        piece.image->gameObject().SetActive(redness_ > 0.01f);
    }
}
