/*
 * Turns the state of a crypt scene into stick deflections and button clicks, one round per Step.
 * Bind looks up the hero and the controls once per scene, and the rest works on those kept
 * pointers. A timed rescan refreshes a list of monster ids, while the nearest of them is chosen
 * anew each frame. Drinking comes before fighting; both read the player record in GameManager, so
 * nothing happens without a living player.
 */
#include "scenes/CryptBot.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/Scene.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "run/MonsterManager.h"
#include "run/PlayerController.h"
#include "run/playerAttack.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

using Assets::Scriptts::Models::GameManager;

namespace {

// Shared by both potion kinds: after either click, neither is clicked again for this many seconds
// of scene time.
constexpr double kDrinkPause = 0.5;

// Drops the height, so distances and directions are measured on the ground; the result's y holds
// the world's z.
glm::vec2 Flat(const glm::vec3& point) {
    return {point.x, point.z};
}

engine::Button* ButtonNamed(engine::Scene& scene, const char* name) {
    engine::GameObject* object = scene.Find(name);
    return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
}

engine::Joystick* StickNamed(engine::Scene& scene, const char* name) {
    engine::GameObject* object = scene.Find(name);
    return object != nullptr ? object->GetComponent<engine::Joystick>() : nullptr;
}

// Accepts null, so the result of a look-up by id can be passed straight in.
const MonsterManager* LiveMonster(const engine::GameObject* object) {
    if (object == nullptr || object->IsDestroyed() || !object->ActiveInHierarchy()) {
        return nullptr;
    }
    const auto* monster = object->GetComponent<MonsterManager>();
    return monster != nullptr && monster->enemy != nullptr && monster->enemy->CurrentHealth > 0 ? monster
                                                                                                : nullptr;
}

} // namespace

CryptBot::CryptBot() : CryptBot(Settings{}) {}

CryptBot::CryptBot(Settings _settings) : settings(_settings) {}

bool CryptBot::Bind(engine::Scene& scene) {
    if (bound == &scene && hero != nullptr) {
        return true;
    }
    bound = &scene;
    targets.clear();
    // Both times are compared with this scene's Elapsed(), so values kept from another scene would
    // mean nothing here.
    nextScan = 0.0;
    nextDrink = 0.0;
    hero = scene.FindWithTag("Player");
    controller = hero != nullptr ? hero->GetComponent<PlayerController>() : nullptr;
    attack = hero != nullptr ? hero->GetComponent<playerAttack>() : nullptr;
    heroAnimator = hero != nullptr ? hero->GetComponent<engine::Animator>() : nullptr;
    move = StickNamed(scene, "MoveJoystick");
    look = StickNamed(scene, "LookJoystick");
    cast = ButtonNamed(scene, "BtnCast");
    healthPotion = ButtonNamed(scene, "BtnHealthPotion");
    manaPotion = ButtonNamed(scene, "BtnManaPotion");
    // Only these three are required. The look stick, potion buttons, attack and animator may be
    // missing and are checked where they are used.
    return hero != nullptr && move != nullptr && cast != nullptr;
}

void CryptBot::Step(engine::Scene& scene) {
    if (!Bind(scene) || !GameManager::Player || !GameManager::Player->IsAlive) {
        return;
    }
    if (scene.Elapsed() >= nextScan) {
        Rescan(scene);
        nextScan = scene.Elapsed() + static_cast<double>(settings.rescanSeconds);
    }
    Drink();
    Fight(scene);
}

void CryptBot::Rescan(engine::Scene& scene) {
    targets.clear();
    // Every live monster tagged so, in the order the objects were made, as a look-up by tag finds them,
    // but from the scene's list of monsters instead of a walk over every object.
    static const std::string monsterTag = "Monster";
    for (const MonsterManager* monster : scene.All<MonsterManager>()) {
        const engine::GameObject& object = monster->gameObject();
        // Comparing with the monster itself keeps an object from being listed twice if it carries
        // more than one such component.
        if (object.CompareTag(monsterTag) && LiveMonster(&object) == monster) {
            targets.push_back({object.Id()});
        }
    }
    std::sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) { return a.id < b.id; });
}

// Ids are resolved again on each call, because a monster may have died or gone since the last
// scan. Without a live target the result is null and distance stays at the largest float; on a tie
// the lower id wins.
engine::GameObject* CryptBot::Nearest(engine::Scene& scene, float& distance) {
    engine::GameObject* nearest = nullptr;
    distance = std::numeric_limits<float>::max();
    const glm::vec2 from = Flat(hero->transform().Position());
    for (const Target& target : targets) {
        engine::GameObject* object = scene.FindById(target.id);
        if (LiveMonster(object) == nullptr) {
            continue;
        }
        const float d = glm::distance(from, Flat(object->transform().Position()));
        if (d < distance) {
            distance = d;
            nearest = object;
        }
    }
    return nearest;
}

void CryptBot::Drink() {
    const auto& player = *GameManager::Player;
    if (bound->Elapsed() < nextDrink) {
        return;
    }
    // The limit is cut to a whole number: a share of 0.45 of 110 health gives 49, so the hero
    // drinks at 48 but not at 49.
    if (player.CurrentHealth <
            static_cast<int>(settings.healthPotionShare * static_cast<float>(player.MaxHealth())) &&
        player.CarriedHealthPotions > 0) {
        Click(healthPotion);
        ++clicks.healthPotions;
        nextDrink = bound->Elapsed() + kDrinkPause;
    } else if (player.CurrentMana < player.SpellManaCost() * settings.manaPotionCasts &&
               player.CarriedManaPotions > 0) {
        Click(manaPotion);
        ++clicks.manaPotions;
        nextDrink = bound->Elapsed() + kDrinkPause;
    }
}

// Each path sets the move stick, so no deflection from an earlier frame lingers. The retreat is
// tested before the range, so a feared monster that is too close is not cast at.
void CryptBot::Fight(engine::Scene& scene) {
    const auto& player = *GameManager::Player;
    if (look != nullptr) {
        look->SetAxes(0.0f, 0.0f);
    }
    float distance = 0.0f;
    engine::GameObject* target = Nearest(scene, distance);
    if (target == nullptr) {
        move->SetAxes(0.0f, 0.0f);
        return;
    }
    const glm::vec2 heroAt = Flat(hero->transform().Position());
    const glm::vec2 toTarget = Flat(target->transform().Position()) - heroAt;
    // A hero standing exactly on the target gives a zero vector, which cannot be normalized, so a
    // fixed direction stands in.
    const glm::vec2 direction =
        glm::length(toTarget) > 0.0f ? glm::normalize(toTarget) : glm::vec2{0.0f, 1.0f};
    const MonsterManager& monster = *target->GetComponent<MonsterManager>();
    // With 40 damage, 10 armor and 90 health the blow is 30 against a limit of 27, so the monster
    // is feared; at 120 health the limit is 36 and it is not.
    const int blow = monster.enemy->Damage - player.Armor();
    const bool feared =
        static_cast<float>(blow) > settings.fearShare * static_cast<float>(player.CurrentHealth);
    // Zero turns the retreat off, since no distance is below it.
    const float keepAway = feared ? monster.enemy->Range + 1.2f : 0.0f;

    if (distance < keepAway) {
        // Back off, bending towards the middle of the crypt so the walls do not pin the hero.
        glm::vec2 away = -direction;
        if (glm::length(heroAt) > 1.0f) {
            away += -glm::normalize(heroAt) * 0.6f;
        }
        // The inward pull is 0.6 against a unit vector, so even when the two oppose each other the
        // sum is 0.4 long and can be normalized.
        away = glm::normalize(away);
        move->SetAxes(away.x, away.y);
        return;
    }
    if (distance > settings.castRange) {
        move->SetAxes(direction.x, direction.y);
        return;
    }
    move->SetAxes(direction.x * settings.aimDeflection, direction.y * settings.aimDeflection);
    // A tap while a cast is still queued would pay twice for one spell.
    const bool ready = (attack == nullptr || !attack->IsAttacking) &&
                       (heroAnimator == nullptr || !heroAnimator->IsTriggerSet("Attack"));
    if (ready && player.CurrentMana >= player.SpellManaCost()) {
        Click(cast);
        ++clicks.casts;
    }
}

void CryptBot::Click(engine::Button* button) {
    if (button != nullptr) {
        button->Click();
    }
}
