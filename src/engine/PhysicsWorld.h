#pragma once

#include "engine/ColliderShape.h"
#include "engine/Ray.h"
#include "engine/RaycastHit.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Scene;

// The scene's physics phase and queries; internal to the engine.
class PhysicsWorld {
public:
    // Rigid-body moves, navigation agents, then contact begin and end.
    void Step(Scene& scene, float deltaSeconds);
    // Ends the collider's open pairs before it goes away; the other side hears the exit.
    void Forget(Collider& collider);
    // Drops every pair without telling anyone (the scene is being torn down).
    void Clear() { contacts_.clear(); }

    static bool Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance,
                        bool includeTriggers);
    static std::vector<Collider*> OverlapSphere(const Scene& scene, const glm::vec3& center, float radius,
                                                bool includeTriggers);
    // Colliders that take part: enabled, on an active object.
    static bool Participates(const Collider& collider);

    std::size_t ContactCount() const { return contacts_.size(); }
    bool Touching(const Collider& a, const Collider& b) const;

private:
    struct Contact {
        std::uint64_t key; // both colliders' registration keys, lower one first
        Collider* first;
        Collider* second;
        bool operator<(const Contact& other) const { return key < other.key; }
    };

    void UpdateContacts(Scene& scene);
    void FindOverlaps(const Scene& scene);
    // Records the pair of live colliders when it counts and overlaps; `first` was registered earlier.
    void TestPair(std::size_t first, std::size_t second);
    static void DeliverEnter(Collider& self, Collider& other);
    static void DeliverExit(Collider& self, Collider& other);

    // Sorted by key, so that a frame's changes come from one merge and deliveries follow scene order.
    std::vector<Contact> contacts_;
    std::vector<Contact> current_;
    std::vector<Contact> ended_;
    std::vector<Contact> begun_;
    std::vector<ColliderShape> shapes_;
    std::vector<Collider*> live_;
    // Per live collider, what rules a pair out before any geometry.
    std::vector<std::uint8_t> triggers_;
    std::vector<const GameObject*> owners_;
    std::vector<std::size_t> order_;
};

} // namespace engine
