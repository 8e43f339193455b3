#pragma once

#include "engine/ComponentKind.h"
#include "engine/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Collider;
class GameObject;
class Scene;
class SceneLists;
class Transform;

using RoutineHandle = std::uint64_t;

// Base of everything attached to a GameObject. The engine calls the handlers; inactive objects and
// disabled components get none (creation waits until the object is first active).
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Creation: once, when the component exists and its object is first active. In a freshly built scene
    // and in an instantiated copy, after every object of the scene (or of the copy) exists.
    virtual void Awake() {}
    // Once, in the start phase of the first frame in which the component is active and enabled.
    virtual void Start() {}
    // The base versions of Update and LateUpdate only note that they are not overridden, so that the scene
    // stops calling them; an override never calls them.
    virtual void Update() { NoUpdate(); }
    // After every Update of the frame, and after timers, animators and physics.
    virtual void LateUpdate() { NoLateUpdate(); }
    // Contact begin and end of a pair in which one collider is a trigger, delivered to both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // The player tapped a collider of this object (nearest hit of the ray from the main camera).
    virtual void OnTap() {}
    // Just before the component is removed with its object or its scene.
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled = true;
    // Enabled and on an object that is active together with all its parents.
    bool IsActiveAndEnabled() const;

    // Named operations, called by repeated calls and animation events. Registered on the object, so every
    // component of the object may answer a name; they are dropped with this component.
    void RegisterOperation(const std::string& name, std::function<void()> operation);

    // Calls the object's operation `name` after `delaySeconds` (scene time).
    void Invoke(const std::string& name, float delaySeconds);
    // Calls it first after `firstDelay` and then every `interval` seconds; a long frame runs every
    // occurrence that fell due in it. A non-positive interval warns and calls once.
    void InvokeRepeating(const std::string& name, float firstDelay, float interval);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Runs the routine's leading steps now and the rest from the timer phase; dies with the component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Creation has run; removal has begun (it is gone for contacts, look-ups and handlers).
    bool Awoken() const { return awoken_; }
    bool Destroyed() const { return destroyed_; }

private:
    friend class ComponentKind;
    friend class GameObject;
    friend class Scene;
    friend class SceneLists;

    // A kind that the engine's phases or the front end walk joins its scene's list here.
    virtual void Join(SceneLists& /*lists*/) {}
    // After OnDestroy, as the component leaves its scene.
    virtual void Leave(Scene& /*scene*/) {}
    void NoUpdate() { updateOverridden_ = false; }
    void NoLateUpdate() { lateUpdateOverridden_ = false; }

    GameObject* owner_ = nullptr;
    std::uint32_t kind_ = 0;
    // The lists joined, by kind.
    std::array<std::uint32_t, 4> joined_{};
    std::uint8_t joinedCount_ = 0;
    // Its place in the scene's creation order, which is the update order.
    std::uint64_t made_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool updateOverridden_ = true;
    bool lateUpdateOverridden_ = true;
};

template <typename T> T* ComponentKind::As(Component* component) {
    // By the class the component was made as: 1 is a T, 0 is not, -1 not asked yet.
    static std::vector<std::int8_t> known;
    const std::uint32_t kind = component->kind_;
    if (kind >= known.size()) {
        known.resize(kind + 1, -1);
    }
    if (known[kind] < 0) {
        known[kind] = dynamic_cast<T*>(component) != nullptr ? 1 : 0;
    }
    return known[kind] != 0 ? static_cast<T*>(component) : nullptr;
}

} // namespace engine
