#include "engine/PhysicsWorld.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Geometry.h"
#include "engine/NavMeshAgent.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

void Notify(GameObject& object, Collider& other, bool enter) {
    std::vector<Component*> receivers;
    receivers.reserve(object.Components().size());
    for (const auto& component : object.Components()) {
        receivers.push_back(component.get());
    }
    for (Component* receiver : receivers) {
        if (!receiver->awoken || receiver->destroyed || !receiver->IsActiveAndEnabled()) {
            continue;
        }
        if (enter) {
            receiver->OnTriggerEnter(other);
        } else {
            receiver->OnTriggerExit(other);
        }
    }
}

void NotifyWithBody(Collider& self, Collider& other, bool enter) {
    Notify(self.gameObject(), other, enter);
    // A rigid body in a parent hears its child volumes too.
    if (Rigidbody* body = self.AttachedRigidbody();
        body != nullptr && &body->gameObject() != &self.gameObject()) {
        Notify(body->gameObject(), other, enter);
    }
}

// Below this many colliders, testing every pair beats sweeping and sorting.
constexpr std::size_t BruteForceLimit = 96;

bool SphereHitsRay(const Ray& ray, const ColliderShape& shape, float maxDistance) {
    const glm::vec3 oc = shape.center - ray.origin;
    const float along = glm::dot(oc, ray.direction);
    const float r = shape.boundingRadius;
    if (along < -r || along - r > maxDistance) {
        return false;
    }
    const glm::vec3 nearest = ray.origin + ray.direction * std::max(0.0f, along);
    return glm::dot(shape.center - nearest, shape.center - nearest) <= r * r;
}

} // namespace

bool PhysicsWorld::Participates(const Collider& collider) {
    return !collider.destroyed && collider.enabled && collider.gameObject().ActiveInHierarchy();
}

void PhysicsWorld::Step(Scene& scene, float deltaSeconds) {
    for (Rigidbody* body : scene.Rigidbodies()) {
        if (body->IsActiveAndEnabled()) {
            body->ApplyPendingMove();
        }
    }
    for (NavMeshAgent* agent : scene.Agents()) {
        if (agent->IsActiveAndEnabled()) {
            agent->Step(deltaSeconds);
        }
    }
    UpdateContacts(scene);
}

void PhysicsWorld::FindOverlaps(const Scene& scene) {
    live_.clear();
    shapes_.clear();
    triggers_.clear();
    owners_.clear();
    for (Collider* collider : scene.Colliders()) {
        if (Participates(*collider)) {
            live_.push_back(collider);
            shapes_.push_back(collider->WorldShape());
            triggers_.push_back(collider->isTrigger ? 1 : 0);
            owners_.push_back(&collider->gameObject());
        }
    }
    current_.clear();
    if (live_.size() <= BruteForceLimit) {
        // Few colliders: every pair in registration order, already sorted by key.
        for (std::size_t i = 0; i < live_.size(); ++i) {
            for (std::size_t j = i + 1; j < live_.size(); ++j) {
                if ((triggers_[i] | triggers_[j]) != 0 && owners_[i] != owners_[j] &&
                    shapes_[i].BoundsOverlap(shapes_[j])) {
                    TestPair(i, j);
                }
            }
        }
        return;
    }
    // Many: sweep along x over the bounding boxes, then sort by key.
    order_.resize(live_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        order_[i] = i;
    }
    std::sort(order_.begin(), order_.end(),
              [&](std::size_t a, std::size_t b) { return shapes_[a].boundsMin.x < shapes_[b].boundsMin.x; });
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const float maxX = shapes_[order_[i]].boundsMax.x;
        for (std::size_t j = i + 1; j < order_.size() && shapes_[order_[j]].boundsMin.x <= maxX; ++j) {
            TestPair(std::min(order_[i], order_[j]), std::max(order_[i], order_[j]));
        }
    }
    if (!std::is_sorted(current_.begin(), current_.end())) {
        std::sort(current_.begin(), current_.end());
    }
}

void PhysicsWorld::TestPair(std::size_t first, std::size_t second) {
    Collider* a = live_[first];
    Collider* b = live_[second];
    if ((!a->isTrigger && !b->isTrigger) || &a->gameObject() == &b->gameObject()) {
        return;
    }
    if (!shapes_[first].BoundsOverlap(shapes_[second]) ||
        !Geometry::Overlap(shapes_[first], shapes_[second])) {
        return;
    }
    current_.push_back({(a->contactKey << 32) | b->contactKey, a, b});
}

void PhysicsWorld::UpdateContacts(Scene& scene) {
    FindOverlaps(scene);
    ended_.clear();
    begun_.clear();
    std::set_difference(contacts_.begin(), contacts_.end(), current_.begin(), current_.end(),
                        std::back_inserter(ended_));
    std::set_difference(current_.begin(), current_.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(begun_));
    contacts_.swap(current_);
    for (const Contact& contact : ended_) {
        DeliverExit(*contact.first, *contact.second);
        DeliverExit(*contact.second, *contact.first);
    }
    for (const Contact& contact : begun_) {
        DeliverEnter(*contact.first, *contact.second);
        DeliverEnter(*contact.second, *contact.first);
    }
}

void PhysicsWorld::Forget(Collider& collider) {
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& contact) {
        if (contact.first == &collider || contact.second == &collider) {
            ended.push_back(contact);
            return true;
        }
        return false;
    });
    for (const Contact& contact : ended) {
        Collider& other = contact.first == &collider ? *contact.second : *contact.first;
        if (!other.destroyed) {
            DeliverExit(other, collider);
        }
    }
}

bool PhysicsWorld::Touching(const Collider& a, const Collider& b) const {
    return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& contact) {
        return (contact.first == &a && contact.second == &b) || (contact.first == &b && contact.second == &a);
    });
}

void PhysicsWorld::DeliverEnter(Collider& self, Collider& other) {
    NotifyWithBody(self, other, true);
}

void PhysicsWorld::DeliverExit(Collider& self, Collider& other) {
    NotifyWithBody(self, other, false);
}

bool PhysicsWorld::Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance,
                           bool includeTriggers) {
    bool found = false;
    float best = maxDistance;
    for (Collider* collider : scene.Colliders()) {
        if (!Participates(*collider) || (collider->isTrigger && !includeTriggers)) {
            continue;
        }
        const ColliderShape shape = collider->WorldShape();
        if (!SphereHitsRay(ray, shape, best)) {
            continue;
        }
        const auto result = Geometry::Intersect(ray, shape);
        if (result && result->distance <= best) {
            best = result->distance;
            hit = {collider, ray.Point(result->distance), result->normal, result->distance};
            found = true;
        }
    }
    return found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Scene& scene, const glm::vec3& center, float radius,
                                                   bool includeTriggers) {
    ColliderShape probe;
    probe.kind = ColliderShape::Kind::Sphere;
    probe.center = probe.segmentA = probe.segmentB = center;
    probe.radius = probe.boundingRadius = radius;
    probe.boundsMin = center - glm::vec3(radius);
    probe.boundsMax = center + glm::vec3(radius);
    std::vector<Collider*> found;
    for (Collider* collider : scene.Colliders()) {
        if (Participates(*collider) && (includeTriggers || !collider->isTrigger) &&
            Geometry::Overlap(probe, collider->WorldShape())) {
            found.push_back(collider);
        }
    }
    return found;
}

} // namespace engine
