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
#include <cstddef>
#include <glm/geometric.hpp>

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

// Only the nearest few push, as crowds of agents do, so a pile costs the same per walker however dense;
// enough that a ring of them around the hero still stands apart.
constexpr std::size_t MostNeighbours = 8;

// One filing a frame serves every walker of the scene.
Crowd& Neighbours() {
    static Crowd crowd;
    return crowd;
}

} // namespace

glm::vec3 Walk::Separation(const glm::vec3& at, float most) const {
    const Crowd::Walker walker{at,    manager->bodyRadius,       manager->crowdSpacing, below,
                               above, manager->gameObject().Id()};
    glm::vec3 push{0.0f};
    for (const Crowd::Neighbour& other : Neighbours().Nearest(manager->scene(), walker, MostNeighbours)) {
        glm::vec3 away{other.dx, 0.0f, other.dz};
        if (other.distance < 1e-4f) {
            // Two spawned on one spot: the later one steps aside along its own fixed direction.
            if (walker.id < other.id) {
                continue;
            }
            const float angle = static_cast<float>(walker.id % 16) * 0.3927f;
            away = {std::cos(angle), 0.0f, std::sin(angle)};
        } else {
            away /= other.distance;
        }
        push += away * (other.wanted - other.distance);
    }
    const float length = glm::length(push);
    return length > most ? push / length * most : push;
}

void Walk::OnStateEnter(engine::Animator& animator) {
    manager = animator.gameObject().GetComponent<MonsterManager>();
    rb = animator.gameObject().GetComponent<engine::Rigidbody>();
    below = 0.0f;
    above = 0.0f;
    if (const auto* body = animator.gameObject().GetComponent<engine::Collider>()) {
        Crowd::Heights(*body, below, above);
    }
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
