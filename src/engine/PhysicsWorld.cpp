#include "engine/PhysicsWorld.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Geometry.h"
#include "engine/NavMeshAgent.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"

#include <algorithm>
#include <set>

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

void PhysicsWorld::FindOverlaps(const Scene& scene, std::vector<Pair>& out) {
    live_.clear();
    shapes_.clear();
    for (Collider* collider : scene.Colliders()) {
        if (Participates(*collider)) {
            live_.push_back(collider);
            shapes_.push_back(collider->WorldShape());
        }
    }
    // Sweep along x over the bounding spheres.
    order_.resize(live_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        order_[i] = i;
    }
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        return shapes_[a].center.x - shapes_[a].boundingRadius <
               shapes_[b].center.x - shapes_[b].boundingRadius;
    });
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const ColliderShape& a = shapes_[order_[i]];
        const float maxX = a.center.x + a.boundingRadius;
        for (std::size_t j = i + 1; j < order_.size(); ++j) {
            const ColliderShape& b = shapes_[order_[j]];
            if (b.center.x - b.boundingRadius > maxX) {
                break;
            }
            Collider* ca = live_[order_[i]];
            Collider* cb = live_[order_[j]];
            if ((!ca->isTrigger && !cb->isTrigger) || &ca->gameObject() == &cb->gameObject()) {
                continue;
            }
            const float reach = a.boundingRadius + b.boundingRadius;
            if (glm::dot(a.center - b.center, a.center - b.center) > reach * reach ||
                !Geometry::Overlap(a, b)) {
                continue;
            }
            found.emplace_back(std::min(order_[i], order_[j]), std::max(order_[i], order_[j]));
        }
    }
    // Deliver in scene order, whatever the sweep found first.
    std::sort(found.begin(), found.end());
    out.clear();
    for (const auto& [a, b] : found) {
        out.emplace_back(live_[a], live_[b]);
    }
}

void PhysicsWorld::UpdateContacts(Scene& scene) {
    std::vector<Pair> current;
    FindOverlaps(scene, current);
    const std::set<Pair> now(current.begin(), current.end());
    const std::set<Pair> before(contacts_.begin(), contacts_.end());
    const std::vector<Pair> previous = contacts_;
    contacts_ = current;
    for (const Pair& pair : previous) {
        if (now.count(pair) == 0) {
            DeliverExit(*pair.first, *pair.second);
            DeliverExit(*pair.second, *pair.first);
        }
    }
    for (const Pair& pair : current) {
        if (before.count(pair) == 0) {
            DeliverEnter(*pair.first, *pair.second);
            DeliverEnter(*pair.second, *pair.first);
        }
    }
}

void PhysicsWorld::Forget(Collider& collider) {
    std::vector<Pair> ended;
    std::erase_if(contacts_, [&](const Pair& pair) {
        if (pair.first == &collider || pair.second == &collider) {
            ended.push_back(pair);
            return true;
        }
        return false;
    });
    for (const Pair& pair : ended) {
        Collider& other = pair.first == &collider ? *pair.second : *pair.first;
        if (!other.destroyed) {
            DeliverExit(other, collider);
        }
    }
}

bool PhysicsWorld::Touching(const Collider& a, const Collider& b) const {
    return std::any_of(contacts_.begin(), contacts_.end(), [&](const Pair& pair) {
        return (pair.first == &a && pair.second == &b) || (pair.first == &b && pair.second == &a);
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
