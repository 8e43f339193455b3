#include "run/Walk.h"

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "model/GameManager.h"
#include "run/Crowd.h"
#include "run/MonsterManager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

using Assets::Scriptts::Models::GameManager;

namespace {

// The point at most maxDistance from current towards target, never past it.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    const glm::vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + toTarget / distance * maxDistance;
}

// The widest monster body a neighbour can have, for the search around a walker.
constexpr float WidestNeighbour = 0.8f;

// One filing a frame serves every walker of the scene.
Crowd& Neighbours() {
    static Crowd crowd;
    return crowd;
}

} // namespace

glm::vec3 Walk::Separation(const glm::vec3& at, float most) const {
    const float reach = manager->bodyRadius + WidestNeighbour + manager->crowdSpacing;
    glm::vec3 push{0.0f};
    // Made once: a neighbour's tag is compared for every look.
    static const std::string monsterTag = "Monster";
    const float within = manager->bodyRadius + manager->crowdSpacing;
    // The cheap reasons to pass a neighbour by come before its volume test; the sum runs in the same order.
    for (engine::Collider* collider : Neighbours().Around(manager->scene(), at, within)) {
        engine::GameObject& other = collider->gameObject();
        if (&other == &manager->gameObject() || !other.CompareTag(monsterTag)) {
            continue;
        }
        const auto* neighbour = other.GetComponent<MonsterManager>();
        if (neighbour == nullptr || !neighbour->IsAlive()) {
            continue;
        }
        glm::vec3 away = at - other.transform().Position();
        away.y = 0.0f;
        const float wanted = manager->bodyRadius + neighbour->bodyRadius + manager->crowdSpacing;
        const float distance = glm::length(away);
        if (distance >= wanted || !Crowd::Meets(*collider, at, reach)) {
            continue;
        }
        if (distance < 1e-4f) {
            // Two spawned on one spot: the later one steps aside along its own fixed direction.
            if (manager->gameObject().Id() < other.Id()) {
                continue;
            }
            const float angle = static_cast<float>(manager->gameObject().Id() % 16) * 0.3927f;
            away = {std::cos(angle), 0.0f, std::sin(angle)};
        } else {
            away /= distance;
        }
        push += away * (wanted - distance);
    }
    const float length = glm::length(push);
    return length > most ? push / length * most : push;
}

void Walk::OnStateEnter(engine::Animator& animator) {
    manager = animator.gameObject().GetComponent<MonsterManager>();
    rb = animator.gameObject().GetComponent<engine::Rigidbody>();
}

void Walk::OnStateUpdate(engine::Animator& animator) {
    if (manager == nullptr || rb == nullptr) {
        return;
    }
    const engine::GameObject* hero = animator.scene().FindById(GameManager::PlayerPosition.id);
    if (hero == nullptr) {
        return;
    }
    const glm::vec3 heroPosition = hero->transform().Position();
    manager->transform().LookAt(heroPosition);
    target = {heroPosition.x, rb->Position().y, heroPosition.z};
    const float step = manager->speedMovement * engine::Time::DeltaTime();
    newPos = MoveTowards(rb->Position(), target, step);
    if (manager->crowdSpacing > 0.0f) {
        newPos += Separation(rb->Position(), std::max(step, 0.01f) * 1.2f);
    }
    rb->MovePosition(newPos);
}
