/*
 * Passes a component's requests on to what owns it: the transform and named operations go through
 * the game object, delayed calls and routines to the scene's timer queue. Calls to the queue also
 * hand over the component they are made for. Apart from IsActiveAndEnabled, the methods follow
 * owner_ unchecked, so they work only once GameObject has attached the component, not in its
 * constructor.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TimerQueue.h"
#include "platform/Log.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

Scene& Component::scene() const {
    return owner_->scene();
}

// A component without an owner counts as inactive.
bool Component::IsActiveAndEnabled() const {
    return enabled && owner_ != nullptr && owner_->ActiveInHierarchy();
}

void Component::RegisterOperation(const std::string& name, std::function<void()> operation) {
    owner_->RegisterOperation(name, std::move(operation), this);
}

void Component::Invoke(const std::string& name, float delaySeconds) {
    scene().Timers().AddInvoke(*this, name, delaySeconds, 0.0f, false);
}

void Component::InvokeRepeating(const std::string& name, float firstDelay, float interval) {
    // Written as a negation so that NaN takes this branch too, along with zero and negative
    // intervals.
    if (!(interval > 0.0f)) {
        platform::Log::Warning("InvokeRepeating '" + name + "' on '" + owner_->name +
                               "': the interval must be positive, got " + std::to_string(interval) +
                               "; calling it once");
        Invoke(name, firstDelay);
        return;
    }
    scene().Timers().AddInvoke(*this, name, firstDelay, interval, true);
}

void Component::CancelInvoke(const std::string& name) {
    scene().Timers().CancelInvoke(*this, name);
}

void Component::CancelInvoke() {
    scene().Timers().CancelInvokes(*this);
}

bool Component::IsInvoking(const std::string& name) const {
    return scene().Timers().IsInvoking(*this, name);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return scene().Timers().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    scene().Timers().StopRoutine(*this, handle);
}

void Component::StopAllRoutines() {
    scene().Timers().StopRoutines(*this);
}

} // namespace engine
