/*
 * Routes each pointer event to a widget or to the 3D scene, strictly in the order given. A down
 * picks the control under the pointer and records it in fingers_; later moves and the up with the
 * same finger id go to that recorded control, wherever the pointer is by then. A down that hits no
 * widget becomes a world tap at once and records no finger. Objects are remembered by id and
 * looked up again for every event, so a widget that vanished during a press is simply skipped.
 */
#include "engine/InputDispatcher.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

struct Control {
    GameObject* object = nullptr;
    int kind = 0; // 0 none, 1 button, 2 toggle, 3 joystick, 4 slider
};

// The control that answers a hit: the hit object's own, else the nearest parent's.
Control ControlAt(GameObject* hit) {
    // Climbing the parents lets a hit on a button's label or icon count as the button. When one
    // object carries several controls, the order of the tests decides: joystick, button, toggle,
    // slider.
    for (GameObject* object = hit; object != nullptr; object = object->Parent()) {
        if (auto* joystick = object->GetComponent<Joystick>(); joystick != nullptr && joystick->enabled) {
            return {object, 3};
        }
        if (auto* button = object->GetComponent<Button>(); button != nullptr && button->enabled) {
            return {object, 1};
        }
        if (auto* toggle = object->GetComponent<Toggle>(); toggle != nullptr && toggle->enabled) {
            return {object, 2};
        }
        // A slider that is not interactable is passed over, and the search goes on to the parents;
        // the other kinds are tested for enabled only.
        if (auto* slider = object->GetComponent<Slider>();
            slider != nullptr && slider->enabled && slider->interactable) {
            return {object, 4};
        }
    }
    return {};
}

} // namespace

void InputDispatcher::Deliver(Scene& scene, const std::vector<PointerEvent>& events) {
    for (const PointerEvent& event : events) {
        switch (event.kind) {
        case PointerEvent::Kind::Down:
            Down(scene, event);
            break;
        case PointerEvent::Kind::Move:
            Move(scene, event);
            break;
        case PointerEvent::Kind::Up:
            Up(scene, event);
            break;
        }
    }
}

// The pointer goes into the vector's storage, so it is valid only until fingers_ next changes.
InputDispatcher::Finger* InputDispatcher::FindFinger(int id) {
    const auto found =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
    return found != fingers_.end() ? &*found : nullptr;
}

void InputDispatcher::Down(Scene& scene, const PointerEvent& event) {
    if (Finger* stale = FindFinger(event.fingerId)) {
        // A second down without an up: the old press is dropped, never clicked.
        const Finger copy = *stale;
        // The copy is needed because erasing invalidates the pointer from FindFinger. Removing the
        // entry first also keeps one entry at most per finger id.
        std::erase_if(fingers_, [&](const Finger& f) { return f.id == event.fingerId; });
        // The null event marks a cancelled press: a stick or slider is let go, but a button or
        // toggle does not click.
        Release(scene, copy, nullptr);
    }
    const glm::vec2 canvasPoint = Canvas::WindowToCanvas(event.windowPoint);
    GameObject* hit = Canvas::HitTest(scene, canvasPoint);
    if (hit == nullptr) {
        TapWorld(scene, event);
        return;
    }
    const Control control = ControlAt(hit);
    // A hit without a control, such as a plain panel, is still recorded, with target None and id
    // 0. It has stopped the world tap, and its moves and up do nothing.
    Finger finger{event.fingerId, Target::None, control.object != nullptr ? control.object->Id() : 0};
    if (control.kind == 1) {
        finger.target = Target::Button;
    } else if (control.kind == 2) {
        finger.target = Target::Toggle;
    } else if (control.kind == 3) {
        finger.target = Target::Joystick;
        control.object->GetComponent<Joystick>()->PointerDown(canvasPoint);
    } else if (control.kind == 4) {
        finger.target = Target::Slider;
        control.object->GetComponent<Slider>()->PointerDown(canvasPoint);
    }
    fingers_.push_back(finger);
}

void InputDispatcher::Move(Scene& scene, const PointerEvent& event) {
    Finger* finger = FindFinger(event.fingerId);
    // Unknown fingers are normal here: a pointer moving without a press, or one whose down went to
    // the world.
    if (finger == nullptr) {
        return;
    }
    GameObject* object = scene.FindById(finger->objectId);
    if (object == nullptr) {
        return;
    }
    const glm::vec2 canvasPoint = Canvas::WindowToCanvas(event.windowPoint);
    if (finger->target == Target::Joystick) {
        if (auto* joystick = object->GetComponent<Joystick>()) {
            joystick->PointerDrag(canvasPoint);
        }
    } else if (finger->target == Target::Slider) {
        if (auto* slider = object->GetComponent<Slider>()) {
            slider->PointerDrag(canvasPoint);
        }
    }
}

void InputDispatcher::Up(Scene& scene, const PointerEvent& event) {
    Finger* finger = FindFinger(event.fingerId);
    if (finger == nullptr) {
        return;
    }
    // Copied and erased before Release, so the finger is no longer held by the time a click runs
    // its code.
    const Finger copy = *finger;
    std::erase_if(fingers_, [&](const Finger& f) { return f.id == event.fingerId; });
    Release(scene, copy, &event);
}

// Ends a press whose finger is already out of fingers_. Sticks and sliders are let go wherever the
// pointer is; buttons and toggles also need an up event over the same control.
void InputDispatcher::Release(Scene& scene, const Finger& finger, const PointerEvent* at) {
    GameObject* object = scene.FindById(finger.objectId);
    if (object == nullptr || finger.target == Target::None) {
        return;
    }
    if (finger.target == Target::Joystick) {
        if (auto* joystick = object->GetComponent<Joystick>()) {
            joystick->PointerUp();
        }
        return;
    }
    if (finger.target == Target::Slider) {
        // Also when the finger left the track: a drag keeps what it reached.
        if (auto* slider = object->GetComponent<Slider>()) {
            slider->PointerUp();
        }
        return;
    }
    if (at == nullptr) {
        return;
    }
    // A click needs the pointer to come up on the same control it went down on.
    const Control under = ControlAt(Canvas::HitTest(scene, Canvas::WindowToCanvas(at->windowPoint)));
    // Compares the controls' objects, not the objects hit: down on a button's icon and up on its
    // label is still a click, while sliding off to another button is none.
    if (under.object != object) {
        return;
    }
    if (finger.target == Target::Button) {
        object->GetComponent<Button>()->Click();
    } else if (auto* toggle = object->GetComponent<Toggle>()) {
        toggle->Click();
    }
}

void InputDispatcher::TapWorld(Scene& scene, const PointerEvent& event) {
    Camera* camera = nullptr;
    // The first active camera with the tag wins; without one the tap is dropped.
    for (Camera* candidate : scene.Cameras()) {
        if (candidate->IsActiveAndEnabled() && candidate->gameObject().CompareTag("MainCamera")) {
            camera = candidate;
            break;
        }
    }
    if (camera == nullptr) {
        return;
    }
    RaycastHit hit;
    // The ray takes the raw window point with the screen size, not the canvas point used for
    // widgets.
    const Ray ray = camera->ScreenPointToRay(event.windowPoint, Screen::Size());
    if (!PhysicsWorld::Raycast(scene, ray, hit, std::numeric_limits<float>::infinity(), true)) {
        return;
    }
    GameObject& tapped = hit.collider->gameObject();
    std::vector<Component*> receivers;
    // Collected before any call, so that an OnTap which adds components to the object does not
    // disturb the loop.
    for (const auto& component : tapped.Components()) {
        receivers.push_back(component.get());
    }
    for (Component* receiver : receivers) {
        if (receiver->Awoken() && receiver->IsActiveAndEnabled()) {
            receiver->OnTap();
        }
    }
}

} // namespace engine
