#pragma once

#include "engine/ColliderShape.h"
#include "engine/Ray.h"
#include "engine/RaycastHit.h"
#include "engine/SpatialGrid.h"

#include <array>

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
    static bool Overlaps(const Collider& collider, const glm::vec3& center, float radius);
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
    void Gather(const Scene& scene);
    void FileByLayer();
    void FindOverlaps(const Scene& scene);
    // The live trigger's pairs with the live colliders of one layer.
    void Meet(std::uint32_t trigger, std::size_t layer);
    // Records the pair when it counts and overlaps; `a` was registered earlier than `b`.
    void TestPair(std::uint32_t a, std::uint32_t b);
    // Splits last frame's pairs into those that go on and those that ended; the new ones join in order.
    void MergeContacts();
    static void DeliverEnter(Collider& self, Collider& other);
    static void DeliverExit(Collider& self, Collider& other);

    // Sorted by key, so that a frame's changes come from one merge and deliveries follow scene order.
    std::vector<Contact> contacts_;
    // This frame's pairs in the order they were found.
    std::vector<Contact> found_;
    std::vector<Contact> merged_;
    std::vector<Contact> ended_;
    std::vector<Contact> begun_;
    std::vector<std::uint32_t> stillOn_;
    std::uint32_t frameStamp_ = 0;
    // Per live collider, in registration order.
    std::vector<Collider*> live_;
    std::vector<const ColliderShape*> shapes_;
    std::vector<std::uint32_t> layerBits_;
    std::vector<std::uint32_t> meets_;
    std::vector<const GameObject*> owners_;
    // The live colliders grouped by layer (registration order within one), and where each layer starts and
    // ends; set for the layers in `occupied_` only.
    std::vector<std::uint32_t> byLayer_;
    std::uint32_t occupied_ = 0;
    std::array<std::uint32_t, 32> layerBegin_{};
    std::array<std::uint32_t, 32> layerEnd_{};
    std::array<std::uint32_t, 32> listeners_{};
    std::array<bool, 32> gridded_{};
    std::array<SpatialGrid, 32> grids_;
};

} // namespace engine
