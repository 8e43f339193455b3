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

using Assets::Scriptts::Models::GameManager;

void GameZoneHurt::Start() {
    lastHealth_ = GameManager::Player ? GameManager::Player->CurrentHealth : -1;
}

void GameZoneHurt::Struck(int lost, int maxHealth) {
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
    if (lastHealth_ >= 0 && health < lastHealth_ && player->IsAlive) {
        Struck(lastHealth_ - health, maxHealth);
    }
    lastHealth_ = health;
    const float share = static_cast<float>(std::max(health, 0)) / static_cast<float>(maxHealth);
    float low = 0.0f;
    if (share < lowShare) {
        const float depth = 1.0f - share / lowShare;
        low = (0.45f + 0.25f * std::sin(time_ * 5.0f)) * (0.5f + 0.5f * depth);
    }
    redness_ = std::clamp(std::max(low, flare_ / std::max(flareSeconds, 0.01f) * 0.8f), 0.0f, 1.0f);
    const std::size_t bands = std::max<std::size_t>(edge.size() / 4, 1);
    for (std::size_t i = 0; i < edge.size(); ++i) {
        // Outer bands stronger, so the red fades towards the middle of the screen.
        const float band = 1.0f - static_cast<float>(i / 4) / static_cast<float>(bands);
        edge[i]->color.a = redness_ * 0.32f * band;
        edge[i]->gameObject().SetActive(redness_ > 0.01f);
    }
}
