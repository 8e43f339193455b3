#pragma once

#include "engine/ComponentKind.h"
#include "engine/GameObject.h"
#include "engine/PointerEvent.h"
#include "engine/SceneLists.h"
#include "engine/Template.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Animator;
class AudioSource;
class Camera;
class Collider;
class Component;
class InputDispatcher;
class Light;
class MeshRenderer;
class NavMeshAgent;
class PhysicsWorld;
class Rigidbody;
class TimerQueue;

// One loaded scene: owns its objects, their timers and routines, and runs its frames.
// A frame (Tick) runs, in this order:
//   1. time advances by dt;
//   2. Start of every pending active component (objects created during a frame start on the next);
//   3. input: queued pointer events become button clicks, toggle changes, joystick values, 3D taps;
//   4. Update of every active component, in creation order;
//   5. repeated calls, single delayed calls and routines that are due, in due-time order;
//   6. animators: transitions, state behaviours, events, key frames;
//   7. physics: rigid-body moves, navigation agents, then contact begin/end;
//   8. LateUpdate of every active component;
//   9. delayed removals that are due (a removal without delay happens here in the same frame).
// The scene change that follows is SceneManager's.
class Scene {
public:
    explicit Scene(std::string name = "");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }

    GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
    // Builds a fresh copy under the parent and runs its creation handlers once the whole copy exists;
    // null for an empty template. The copy starts in the next frame.
    GameObject* Instantiate(const Template& source, GameObject& parent);
    GameObject* Instantiate(const Template& source, GameObject& parent, const glm::vec3& worldPosition,
                            const glm::quat& worldRotation);
    // Removes the object and its children in the removal phase of the first frame whose scene time has
    // reached now + delaySeconds. Asked again, the earlier removal time wins.
    void Destroy(GameObject& object, float delaySeconds = 0.0f);

    // Look-ups skip inactive objects unless told otherwise; objects waiting for removal are still found.
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    GameObject* Find(const std::string& name) const;
    GameObject* FindById(std::uint64_t id) const;
    template <typename T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* component : components_) {
            if (T* found = component != nullptr ? ComponentKind::As<T>(component) : nullptr;
                found != nullptr && Visible(*component, includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : components_) {
            if (T* match = component != nullptr ? ComponentKind::As<T>(component) : nullptr;
                match != nullptr && Visible(*component, includeInactive)) {
                found.push_back(match);
            }
        }
        return found;
    }

    // Every object, roots and children, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // What the front end draws, in creation order, including inactive ones (check ActiveInHierarchy
    // and enabled).
    const std::vector<MeshRenderer*>& Renderers() const { return lists_.Of<MeshRenderer>(); }
    const std::vector<Light*>& Lights() const { return lists_.Of<Light>(); }
    const std::vector<Camera*>& Cameras() const { return lists_.Of<Camera>(); }
    const std::vector<Collider*>& Colliders() const { return lists_.Of<Collider>(); }
    // Every live component of a kind that joins a list (see Component::Join), in creation order.
    template <typename T> const std::vector<T*>& All() const { return lists_.Of<T>(); }

    void Tick(float deltaSeconds);
    float DeltaTime() const { return deltaTime_; }
    double Elapsed() const { return elapsed_; }
    std::uint64_t FrameCount() const { return frameCount_; }
    // How many components have joined this scene so far; it only grows, so caches of who has what can
    // tell when to look again.
    std::uint64_t ComponentsMade() const { return made_; }
    // A number no other scene of this process had, so that caches kept per scene never outlive theirs.
    std::uint64_t Serial() const { return serial_; }
    // True while SceneManager's builder or a template fills the scene; creation handlers wait.
    bool Building() const { return buildDepth_ > 0; }

    // Engine bookkeeping.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    void Register(Component& component);
    void QueueStart(Component& component);
    void WakeSubtree(GameObject& object);
    void DestroyAll();
    TimerQueue& Timers() { return *timers_; }
    PhysicsWorld& Physics() { return *physics_; }
    InputDispatcher& InputState() { return *input_; }

private:
    static bool Visible(const Component& component, bool includeInactive);
    void RunStarts();
    static void JoinInOrder(std::vector<Component*>& list, Component& component);
    void RunUpdates(bool late);
    void RunAnimators();
    void RunRemovals();
    void FlushAwake();
    void RemoveObject(GameObject& object);
    void Unregister(Component& component);
    void Compact();

    struct PendingRemoval {
        std::uint64_t id;
        double due;
    };

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<std::uint64_t, GameObject*> byId_;
    std::vector<Component*> components_;
    // The started components whose Update (LateUpdate) may be overridden, in creation order. A component
    // joins at its Start, so the many that never start (on inactive objects) cost no frame anything.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> startBatch_;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<PendingRemoval> removals_;
    // Kept between frames so that a steady frame allocates nothing.
    std::vector<std::uint64_t> dueRemovals_;
    std::vector<GameObject*> subtree_;
    std::vector<PointerEvent> delivered_;
    SceneLists lists_;
    std::unique_ptr<TimerQueue> timers_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<InputDispatcher> input_;
    float deltaTime_ = 0.0f;
    double elapsed_ = 0.0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t made_ = 0;
    std::uint64_t serial_;
    int buildDepth_ = 0;
    bool dirty_ = false;
    bool flushing_ = false;
};

} // namespace engine
