#pragma once

#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Collider;
class GameObject;
class Scene;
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
    virtual void Update() { updateOverridden = false; }
    // After every Update of the frame, and after timers, animators and physics.
    virtual void LateUpdate() { lateUpdateOverridden = false; }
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

    // Engine bookkeeping; components never call these.
    void AttachTo(GameObject& owner) { owner_ = &owner; }
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    bool destroyed = false;
    bool updateOverridden = true;
    bool lateUpdateOverridden = true;

private:
    GameObject* owner_ = nullptr;
};

} // namespace engine
