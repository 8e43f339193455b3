/*
 * Owns a scene's objects and drives their components through each frame. A registered component is
 * awoken once its object is active and no build is open, started at the beginning of a following
 * tick once enabled, and updated from then on. Tick runs its phases in a fixed order and leaves
 * removals to the end, so pointers to objects and components stay valid during the earlier phases.
 * Removal first marks components as destroyed, and Compact then frees the objects in one pass.
 */
#include "engine/Scene.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/EngineState.h"
#include "engine/InputDispatcher.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/NavMeshAgent.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/TimerQueue.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Slack in seconds for rounding in the summed frame times: a removal due at 0.3 still happens in a
// frame whose total is 0.299999.
constexpr double DueTolerance = 1e-5;

// Marks the scene being ticked so that Time, Physics and Camera::Main see it.
class TickingScope {
public:
    // Keeps the former value for the destructor to restore, so a tick nested inside another
    // scene's tick hands back to the outer one.
    explicit TickingScope(Scene& scene) : previous_(EngineState::Get().ticking) {
        EngineState::Get().ticking = &scene;
    }
    ~TickingScope() { EngineState::Get().ticking = previous_; }
    TickingScope(const TickingScope&) = delete;
    TickingScope& operator=(const TickingScope&) = delete;

private:
    Scene* previous_;
};

// Serials start at 1 and differ for each scene of a run. The counter is not synchronised, so
// scenes must not be made on several threads at once.
std::uint64_t NextSerial() {
    static std::uint64_t counter = 0;
    return ++counter;
}

} // namespace

Scene::Scene(std::string name)
    : name_(std::move(name)), timers_(std::make_unique<TimerQueue>()),
      physics_(std::make_unique<PhysicsWorld>()), input_(std::make_unique<InputDispatcher>()),
      serial_(NextSerial()) {}

Scene::~Scene() {
    DestroyAll();
}

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    GameObject& object = *objects_.back();
    // An entry in byId_ is what counts as alive: RemoveObject takes it out, and Compact frees the
    // objects that have none.
    byId_[object.Id()] = &object;
    if (parent != nullptr) {
        object.SetParent(parent);
    }
    return object;
}

GameObject* Scene::Instantiate(const Template& source, GameObject& parent) {
    if (source.Empty()) {
        return nullptr;
    }
    // The open build holds Awake back until the whole copy exists, so an Awake can find the other
    // objects of the copy.
    BeginBuild();
    GameObject* copy = source.Build(*this, parent);
    EndBuild();
    return copy;
}

GameObject* Scene::Instantiate(const Template& source, GameObject& parent, const glm::vec3& worldPosition,
                               const glm::quat& worldRotation) {
    if (source.Empty()) {
        return nullptr;
    }
    BeginBuild();
    GameObject* copy = source.Build(*this, parent);
    if (copy != nullptr) {
        // The pose is set before EndBuild, so an Awake already sees the requested position and
        // rotation.
        copy->transform().SetPosition(worldPosition);
        copy->transform().SetRotation(worldRotation);
    }
    EndBuild();
    return copy;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (&object.scene() != this) {
        platform::Log::Warning("Scene '" + name_ + "': cannot destroy '" + object.name +
                               "' of another scene");
        return;
    }
    // A negative delay counts as 0, and even then the object lives until the removal phase of a
    // tick.
    const double due = elapsed_ + static_cast<double>(std::max(0.0f, delaySeconds));
    object.MarkDestroyRequested();
    for (auto& removal : removals_) {
        if (removal.id == object.Id()) {
            // An object has one entry, and a repeated request can only bring it forward: due at 5
            // and then at 8 stays 5.
            removal.due = std::min(removal.due, due);
            return;
        }
    }
    // Held by id rather than by pointer, since the object may go earlier together with a parent.
    removals_.push_back({object.Id(), due});
}

// Inactive objects are passed over; of several matches the one created first is returned.
GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (const auto& object : objects_) {
        if (object->ActiveInHierarchy() && object->tag == tag) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (object->ActiveInHierarchy() && object->tag == tag) {
            found.push_back(object.get());
        }
    }
    return found;
}

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& object : objects_) {
        if (object->ActiveInHierarchy() && object->name == name) {
            return object.get();
        }
    }
    return nullptr;
}

// Finds inactive objects too, unlike the searches by name and tag. The id of a removed object
// gives null.
GameObject* Scene::FindById(std::uint64_t id) const {
    const auto found = byId_.find(id);
    return found != byId_.end() ? found->second : nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

bool Scene::Visible(const Component& component, bool includeInactive) {
    return !component.destroyed_ && (includeInactive || component.gameObject().ActiveInHierarchy());
}

void Scene::EndBuild() {
    // Builds can nest, and only the outermost end wakes the components that were waiting.
    if (buildDepth_ > 0 && --buildDepth_ == 0) {
        FlushAwake();
    }
}

void Scene::Register(Component& component) {
    components_.push_back(&component);
    // The running number records creation order, by which JoinInOrder later sorts the update
    // lists.
    component.made_ = ++made_;
    component.Join(lists_);
    pendingAwake_.push_back(&component);
    if (!Building()) {
        FlushAwake();
    }
}

void Scene::FlushAwake() {
    // A component added by an Awake joins this same pass, after the ones already waiting.
    if (flushing_) {
        return;
    }
    flushing_ = true;
    // Indexing and reading the size anew let the loop reach entries that an Awake appends, even
    // when the vector reallocates.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* component = pendingAwake_[i];
        // A component on an inactive object falls out of the queue here and is queued again by
        // WakeSubtree.
        if (component->destroyed_ || component->awoken_ || !component->gameObject().ActiveInHierarchy()) {
            continue;
        }
        // Set before the call, so that a second entry for the same component is skipped later in
        // the pass.
        component->awoken_ = true;
        QueueStart(*component);
        component->Awake();
    }
    pendingAwake_.clear();
    flushing_ = false;
}

void Scene::QueueStart(Component& component) {
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStart_.push_back(&component);
    }
}

void Scene::WakeSubtree(GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->awoken_) {
            pendingAwake_.push_back(component.get());
        } else {
            // Awoken before but perhaps not started, if the object went inactive in between;
            // QueueStart ignores those already started or queued.
            QueueStart(*component);
        }
    }
    if (!Building()) {
        FlushAwake();
    }
}

void Scene::Tick(float deltaSeconds) {
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f) {
        platform::Log::Warning("Scene '" + name_ + "': frame time " + std::to_string(deltaSeconds) +
                               " is not a non-negative number; using 0");
        deltaSeconds = 0.0f;
    }
    TickingScope scope(*this);
    deltaTime_ = deltaSeconds;
    elapsed_ += static_cast<double>(deltaSeconds);
    ++frameCount_;

    // The order of phases matters. Starts come first so that Start precedes the first Update, and
    // input arrives before the updates that may use it. Physics follows the updates, so moves
    // requested there are applied in the same frame, and LateUpdate sees the result.
    RunStarts();
    std::vector<PointerEvent>& events = delivered_;
    events.clear();
    // Swapping takes the whole queue at once: events queued while these are delivered wait for the
    // next tick, and the two vectors trade buffers.
    events.swap(EngineState::Get().pointerQueue);
    input_->Deliver(*this, events);
    RunUpdates(false);
    timers_->RunDue(elapsed_, frameCount_);
    RunAnimators();
    physics_->Step(*this, deltaSeconds);
    RunUpdates(true);
    RunRemovals();
}

void Scene::RunStarts() {
    // Starts queued by a Start wait for the next frame.
    std::vector<Component*>& batch = startBatch_;
    batch.clear();
    batch.swap(pendingStart_);
    for (Component* component : batch) {
        if (component->destroyed_ || component->started_) {
            continue;
        }
        if (!component->gameObject().ActiveInHierarchy()) {
            // Queued again when the object becomes active.
            component->startQueued_ = false;
            continue;
        }
        if (!component->awoken_ || !component->enabled) {
            // Stays queued with startQueued_ still set, and is looked at again on the next tick.
            pendingStart_.push_back(component);
            continue;
        }
        component->started_ = true;
        component->startQueued_ = false;
        // Both lists take each started component at first; RunUpdates drops it from a list after a
        // call if its override flag is false.
        JoinInOrder(updaters_, *component);
        JoinInOrder(lateUpdaters_, *component);
        component->Start();
    }
    batch.clear();
}

// A binary search by creation number, so a component that starts late still updates in creation
// order: 6 joins 1, 4, 9 just before 9.
void Scene::JoinInOrder(std::vector<Component*>& list, Component& component) {
    const auto at =
        std::upper_bound(list.begin(), list.end(), component.made_,
                         [](std::uint64_t made, const Component* other) { return made < other->made_; });
    list.insert(at, &component);
}

void Scene::RunUpdates(bool late) {
    std::vector<Component*>& list = late ? lateUpdaters_ : updaters_;
    // Components made during the loop have not started, so they are not in the list before the next frame.
    const std::size_t count = list.size();
    bool dropped = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (component == nullptr || !component->started_ || component->destroyed_ || !component->enabled ||
            !component->gameObject().ActiveInHierarchy()) {
            continue;
        }
        if (late) {
            component->LateUpdate();
        } else {
            component->Update();
        }
        if (!(late ? component->lateUpdateOverridden_ : component->updateOverridden_)) {
            // The slot is only nulled, because erasing here would shift the indices of a loop that
            // is still running.
            list[i] = nullptr;
            dropped = true;
        }
    }
    if (dropped) {
        std::erase(list, nullptr);
    }
}

void Scene::RunAnimators() {
    // An animator made during the phase waits for the next frame; the list may grow meanwhile.
    const std::size_t count = All<Animator>().size();
    for (std::size_t i = 0; i < count && i < All<Animator>().size(); ++i) {
        Animator* animator = All<Animator>()[i];
        if (animator->awoken_ && !animator->destroyed_ && animator->IsActiveAndEnabled()) {
            animator->Evaluate(deltaTime_);
        }
    }
}

void Scene::RunRemovals() {
    std::vector<std::uint64_t>& due = dueRemovals_;
    due.clear();
    // Due ids leave removals_ before any object is removed, because an OnDestroy may call Destroy
    // and append to that list.
    std::erase_if(removals_, [&](const PendingRemoval& removal) {
        if (removal.due <= elapsed_ + DueTolerance) {
            due.push_back(removal.id);
            return true;
        }
        return false;
    });
    if (due.empty()) {
        return;
    }
    for (std::uint64_t id : due) {
        // The lookup fails, harmlessly, for an object that already went with its parent earlier in
        // this loop.
        if (GameObject* object = FindById(id)) {
            RemoveObject(*object);
        }
    }
    Compact();
}

void Scene::RemoveObject(GameObject& object) {
    std::vector<GameObject*>& subtree = subtree_;
    subtree.assign(1, &object);
    // The list grows while it is walked, which collects all descendants level by level, parents
    // before children.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        const auto& children = subtree[i]->Children();
        subtree.insert(subtree.end(), children.begin(), children.end());
    }
    // OnDestroy runs while the whole subtree is still registered and unmarked, so a handler can
    // reach its neighbours. Merging the three passes would expose it to a half-removed subtree.
    for (GameObject* member : subtree) {
        for (const auto& component : member->Components()) {
            if (!component->destroyed_) {
                component->OnDestroy();
            }
        }
    }
    // All of the subtree counts as gone before anyone outside hears a contact end.
    for (GameObject* member : subtree) {
        for (const auto& component : member->Components()) {
            component->destroyed_ = true;
        }
    }
    for (GameObject* member : subtree) {
        for (const auto& component : member->Components()) {
            Unregister(*component);
        }
        member->MarkDestroyRequested();
        byId_.erase(member->Id());
    }
    // Only the top object is detached, as the links inside the subtree disappear together with it.
    object.DetachFromParent();
    dirty_ = true;
}

void Scene::Unregister(Component& component) {
    component.Leave(*this);
    timers_->DropOwner(component);
    component.destroyed_ = true;
    lists_.Remove(component);
}

void Scene::Compact() {
    if (!dirty_) {
        return;
    }
    dirty_ = false;
    // Removed components stay listed, marked destroyed, until here: one pass for all of them.
    const auto gone = [](const Component* component) {
        return component == nullptr || component->destroyed_;
    };
    // The pointer lists must be pruned before objects_: the test reads destroyed_ from components
    // that go away with their objects.
    std::erase_if(components_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    std::erase_if(pendingStart_, [](const Component* component) { return component->destroyed_; });
    std::erase_if(objects_, [&](const auto& object) { return byId_.find(object->Id()) == byId_.end(); });
}

void Scene::DestroyAll() {
    // A second call finds nothing to do, as when the destructor follows an explicit one.
    if (objects_.empty()) {
        return;
    }
    // Contacts go first, so that the teardown ends no pair aloud.
    physics_->Clear();
    // Each OnDestroy runs before anything is marked or freed, so handlers can still use other
    // components.
    for (Component* component : components_) {
        if (component != nullptr && !component->destroyed_) {
            component->OnDestroy();
        }
    }
    for (Component* component : components_) {
        if (component != nullptr) {
            timers_->DropOwner(*component);
            component->destroyed_ = true;
        }
    }
    components_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    pendingAwake_.clear();
    pendingStart_.clear();
    removals_.clear();
    lists_.Clear();
    byId_.clear();
    // Freed last, because the lists cleared above point to these objects or their components.
    objects_.clear();
}

} // namespace engine
