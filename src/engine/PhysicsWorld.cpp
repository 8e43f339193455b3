/*
 * Runs the physics phase of a scene and answers ray and sphere queries. Step applies moves first,
 * then compares this frame's overlapping pairs with the sorted list kept from the last frame and
 * tells both sides of each pair that ended or began. Pairs are found through parallel arrays
 * rebuilt on each step, in which one index stands for the same collider throughout, so Gather must
 * run before FileByLayer, and both before Meet. The static queries use none of that state and walk
 * the scene's colliders directly.
 */
#include "engine/PhysicsWorld.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Geometry.h"
#include "engine/NavMeshAgent.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

void Notify(GameObject& object, Collider& other, bool enter) {
    // Components added by a handler hear the next contact, not this one; none go away before removal.
    const std::size_t count = object.Components().size();
    // The list is indexed anew on each pass because a handler may grow it, which would invalidate
    // an iterator.
    for (std::size_t i = 0; i < count && i < object.Components().size(); ++i) {
        Component* receiver = object.Components()[i].get();
        if (!receiver->Awoken() || receiver->Destroyed() || !receiver->IsActiveAndEnabled()) {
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
        // A body on the collider's own object is left out, since the call above has already
        // reached that object's components.
        Notify(body->gameObject(), other, enter);
    }
}

// A layer is filed in a grid once its members times the triggers that look into it pass this.
constexpr std::size_t GridWork = 2048;
// Below this many members a layer is scanned in full, however many triggers look into it. With
// exactly 24 members it takes 86 listeners to pass GridWork (24 * 86 = 2064); 85 give 2040 and the
// layer stays without a grid.
constexpr std::size_t GridMembers = 24;

// Gives the index of the lowest set bit, so 8 gives layer 3. The argument must have a bit set:
// zero yields 32, past the end of the per-layer arrays.
std::size_t LayerOf(std::uint32_t bit) {
    return static_cast<std::size_t>(std::countr_zero(bit));
}

// Cheap rejection by bounding sphere before the exact test. The ray's direction must have unit
// length for `along` to be a distance.
bool SphereHitsRay(const Ray& ray, const ColliderShape& shape, float maxDistance) {
    const glm::vec3 oc = shape.center - ray.origin;
    const float along = glm::dot(oc, ray.direction);
    const float r = shape.boundingRadius;
    // Both limits allow for the radius: with r = 1 and a limit of 10, a centre 10.5 along the ray
    // stays in, because its near edge is at 9.5.
    if (along < -r || along - r > maxDistance) {
        return false;
    }
    // For a centre behind the origin the closest point of the ray is the origin itself, hence the
    // clamp at 0.
    const glm::vec3 nearest = ray.origin + ray.direction * std::max(0.0f, along);
    return glm::dot(shape.center - nearest, shape.center - nearest) <= r * r;
}

ColliderShape SphereProbe(const glm::vec3& center, float radius) {
    ColliderShape probe;
    probe.kind = ColliderShape::Kind::Sphere;
    probe.center = probe.segmentA = probe.segmentB = center;
    probe.radius = probe.boundingRadius = radius;
    probe.boundsMin = center - glm::vec3(radius);
    probe.boundsMax = center + glm::vec3(radius);
    return probe;
}

// The boxes first, as the contact phase does: most volumes are nowhere near.
bool ProbeMeets(const ColliderShape& probe, const ColliderShape& shape) {
    return probe.BoundsOverlap(shape) && Geometry::Overlap(probe, shape);
}

} // namespace

bool PhysicsWorld::Participates(const Collider& collider) {
    return !collider.Destroyed() && collider.enabled && collider.gameObject().ActiveInHierarchy();
}

void PhysicsWorld::Step(Scene& scene, float deltaSeconds) {
    for (Rigidbody* body : scene.All<Rigidbody>()) {
        if (body->IsActiveAndEnabled()) {
            body->ApplyPendingMove();
        }
    }
    for (NavMeshAgent* agent : scene.All<NavMeshAgent>()) {
        if (agent->IsActiveAndEnabled()) {
            agent->Step(deltaSeconds);
        }
    }
    // Contacts come after both loops, so pairs are judged at the positions reached in this step.
    UpdateContacts(scene);
}

void PhysicsWorld::Gather(const Scene& scene) {
    // Volumes on layers that no trigger listens to (walls, floors) are left alone: no shape, no test, not
    // even the question whether they take part.
    std::uint32_t listened = 0;
    for (const Collider* collider : scene.Colliders()) {
        if (collider->isTrigger && Participates(*collider)) {
            listened |= collider->meets;
        }
    }
    live_.clear();
    shapes_.clear();
    layerBits_.clear();
    meets_.clear();
    owners_.clear();
    // A second pass is needed because a solid collider can be judged only once the mask of
    // listened layers is complete.
    for (Collider* collider : scene.Colliders()) {
        if ((collider->isTrigger || (listened & collider->LayerBit()) != 0) && Participates(*collider)) {
            live_.push_back(collider);
            shapes_.push_back(&collider->WorldShape());
            layerBits_.push_back(collider->LayerBit());
            // Solid colliders get an empty mask, so no search starts from them and Meet sees them
            // as not listening back.
            meets_.push_back(collider->isTrigger ? collider->meets : 0u);
            owners_.push_back(&collider->gameObject());
        }
    }
}

// A counting sort of live indices by layer: count the members, turn the counts into start offsets,
// then place each index. If layers 0 and 2 hold 3 and 2 members, layer 0 gets entries 0 to 2 of
// byLayer_ and layer 2 gets entries 3 and 4.
void PhysicsWorld::FileByLayer() {
    // Only the layers that hold a volume are counted and placed: the others are never asked for.
    occupied_ = 0;
    for (const std::uint32_t bit : layerBits_) {
        occupied_ |= bit;
    }
    // `rest &= rest - 1` clears the lowest set bit: 12 becomes 8 and then 0, so the loop visits
    // layers 2 and 3.
    for (std::uint32_t rest = occupied_; rest != 0; rest &= rest - 1) {
        layerBegin_[LayerOf(rest)] = 0;
        listeners_[LayerOf(rest)] = 0;
    }
    for (const std::uint32_t bit : layerBits_) {
        ++layerBegin_[LayerOf(bit)];
    }
    // A separate write cursor per layer, because layerBegin_ must still mark the layer's start
    // after the placing.
    std::array<std::uint32_t, 32> next{};
    std::uint32_t start = 0;
    for (std::uint32_t rest = occupied_; rest != 0; rest &= rest - 1) {
        const std::size_t layer = LayerOf(rest);
        const std::uint32_t members = layerBegin_[layer];
        layerBegin_[layer] = next[layer] = start;
        start += members;
        layerEnd_[layer] = start;
    }
    byLayer_.resize(live_.size());
    for (std::uint32_t i = 0; i < live_.size(); ++i) {
        byLayer_[next[LayerOf(layerBits_[i])]++] = i;
    }
    for (const std::uint32_t meets : meets_) {
        // Masking with occupied_ keeps the count to layers whose counters were reset above.
        for (std::uint32_t rest = meets & occupied_; rest != 0; rest &= rest - 1) {
            ++listeners_[LayerOf(rest)];
        }
    }
    for (std::uint32_t rest = occupied_; rest != 0; rest &= rest - 1) {
        const std::size_t layer = LayerOf(rest);
        const std::size_t members = layerEnd_[layer] - layerBegin_[layer];
        gridded_[layer] = members >= GridMembers && members * listeners_[layer] > GridWork;
        if (gridded_[layer]) {
            grids_[layer].Build(shapes_, byLayer_, layerBegin_[layer], members);
        }
    }
}

void PhysicsWorld::FindOverlaps(const Scene& scene) {
    Gather(scene);
    FileByLayer();
    found_.clear();
    for (std::uint32_t i = 0; i < live_.size(); ++i) {
        for (std::uint32_t rest = meets_[i] & occupied_; rest != 0; rest &= rest - 1) {
            Meet(i, LayerOf(rest));
        }
    }
}

void PhysicsWorld::Meet(std::uint32_t trigger, std::size_t layer) {
    const auto consider = [&](std::uint32_t other) {
        if (other == trigger || owners_[other] == owners_[trigger]) {
            return;
        }
        // A trigger that listens back finds the pair itself when it comes first.
        if ((meets_[other] & layerBits_[trigger]) != 0 && other < trigger) {
            // If triggers 3 and 7 listen to each other, the search of 3 tests the pair and the
            // search of 7 stops here. If only 7 listens, its own search tests the pair.
            return;
        }
        // The lower index goes first, so a pair gets the same key whichever side found it.
        TestPair(std::min(trigger, other), std::max(trigger, other));
    };
    if (gridded_[layer]) {
        grids_[layer].Query(*shapes_[trigger], consider);
        return;
    }
    for (std::uint32_t e = layerBegin_[layer]; e < layerEnd_[layer]; ++e) {
        consider(byLayer_[e]);
    }
}

void PhysicsWorld::TestPair(std::uint32_t a, std::uint32_t b) {
    if (!shapes_[a]->BoundsOverlap(*shapes_[b]) || !Geometry::Overlap(*shapes_[a], *shapes_[b])) {
        return;
    }
    // The earlier collider's key fills the upper 32 bits and the later one's the lower, so sorting
    // goes by the first collider and then by the second. This needs contact keys that fit in 32
    // bits.
    found_.push_back({(live_[a]->contactKey << 32) | live_[b]->contactKey, live_[a], live_[b]});
}

void PhysicsWorld::MergeContacts() {
    // Most pairs last many frames: each found pair marks its place in the sorted list, and only the new
    // ones are sorted before they join.
    if (++frameStamp_ == 0) {
        // Stamps spare a reset of stillOn_ on each step. When the counter wraps to 0, old stamps
        // could match again, so they are wiped and counting restarts at 1.
        frameStamp_ = 1;
        stillOn_.assign(stillOn_.size(), 0);
    }
    stillOn_.resize(contacts_.size(), 0);
    begun_.clear();
    for (const Contact& contact : found_) {
        // The binary search relies on contacts_ being sorted by key, which the merge below
        // preserves.
        const auto at = std::lower_bound(contacts_.begin(), contacts_.end(), contact);
        if (at != contacts_.end() && at->key == contact.key) {
            stillOn_[static_cast<std::size_t>(at - contacts_.begin())] = frameStamp_;
        } else {
            begun_.push_back(contact);
        }
    }
    std::sort(begun_.begin(), begun_.end());
    ended_.clear();
    merged_.clear();
    auto next = begun_.begin();
    // Merges two sorted lists while dropping ended pairs. With old keys 10, 20 and 30, of which 20
    // has ended, and a new key 15, the result is 10, 15, 30.
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        if (stillOn_[i] != frameStamp_) {
            ended_.push_back(contacts_[i]);
            continue;
        }
        for (; next != begun_.end() && next->key < contacts_[i].key; ++next) {
            merged_.push_back(*next);
        }
        merged_.push_back(contacts_[i]);
    }
    merged_.insert(merged_.end(), next, begun_.end());
    contacts_.swap(merged_);
}

void PhysicsWorld::UpdateContacts(Scene& scene) {
    FindOverlaps(scene);
    MergeContacts();
    // contacts_ is already up to date before any handler runs, so Touching called from one answers
    // for this step. Exits go out before enters.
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
    // The pairs leave contacts_ before anyone is told, and the local list keeps the deliveries
    // apart from whatever handlers do to the contacts.
    std::erase_if(contacts_, [&](const Contact& contact) {
        if (contact.first == &collider || contact.second == &collider) {
            ended.push_back(contact);
            return true;
        }
        return false;
    });
    for (const Contact& contact : ended) {
        Collider& other = contact.first == &collider ? *contact.second : *contact.first;
        if (!other.Destroyed()) {
            DeliverExit(other, collider);
        }
    }
}

// Answers from the pairs of the last merge, less any forgotten since, so later moves do not show.
// The two colliders may come in either order.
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
        const ColliderShape& shape = collider->WorldShape();
        if (!SphereHitsRay(ray, shape, best)) {
            continue;
        }
        const auto result = Geometry::Intersect(ray, shape);
        // Each hit shortens `best`, so farther shapes then fail the cheap sphere test. The
        // comparison admits a hit exactly at maxDistance, and of two equally near colliders the
        // later one wins.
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
    const ColliderShape probe = SphereProbe(center, radius);
    std::vector<Collider*> found;
    for (Collider* collider : scene.Colliders()) {
        if (!Participates(*collider) || (!includeTriggers && collider->isTrigger)) {
            continue;
        }
        if (ProbeMeets(probe, collider->WorldShape())) {
            found.push_back(collider);
        }
    }
    return found;
}

bool PhysicsWorld::Overlaps(const Collider& collider, const glm::vec3& center, float radius) {
    return Participates(collider) && ProbeMeets(SphereProbe(center, radius), collider.WorldShape());
}

} // namespace engine
