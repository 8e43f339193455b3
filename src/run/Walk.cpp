#include "run/Walk.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "model/GameManager.h"
#include "run/MonsterManager.h"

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

} // namespace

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
    newPos = MoveTowards(rb->Position(), target, manager->speedMovement * engine::Time::DeltaTime());
    rb->MovePosition(newPos);
}
