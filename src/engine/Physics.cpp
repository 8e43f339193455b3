/*
 * Forwards static ray and sphere queries to PhysicsWorld, filling in the active scene where the
 * caller names none.
 */
#include "engine/Physics.h"

#include "engine/EngineState.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool includeTriggers) {
    Scene* scene = EngineState::ActiveScene();
    // Without an active scene the answer is false and hit stays untouched.
    return scene != nullptr && Raycast(*scene, ray, hit, maxDistance, includeTriggers);
}

bool Physics::Raycast(Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance,
                      bool includeTriggers) {
    return PhysicsWorld::Raycast(scene, ray, hit, maxDistance, includeTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, bool includeTriggers) {
    const Scene* scene = EngineState::ActiveScene();
    return scene != nullptr ? PhysicsWorld::OverlapSphere(*scene, center, radius, includeTriggers)
                            : std::vector<Collider*>{};
}

// Needs no scene, since the collider alone is enough to test; one that does not take part gives
// false.
bool Physics::Overlaps(const Collider& collider, const glm::vec3& center, float radius) {
    return PhysicsWorld::Overlaps(collider, center, radius);
}

} // namespace engine
