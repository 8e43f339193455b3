/*
 * Turns pointer calls into events appended to the shared queue in EngineState. Nothing reacts at
 * the time of the call; events wait there, in call order, until they are taken out or cleared. The
 * widget helpers work out a window point from a RectTransform and then go through the same queue
 * as real input.
 */
#include "engine/Input.h"

#include "engine/Canvas.h"
#include "engine/EngineState.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "platform/Log.h"

namespace engine {

namespace {

void Queue(PointerEvent::Kind kind, int fingerId, const glm::vec2& windowPoint) {
    EngineState::Get().pointerQueue.push_back({kind, fingerId, windowPoint});
}

} // namespace

void Input::PointerDown(int fingerId, const glm::vec2& windowPoint) {
    Queue(PointerEvent::Kind::Down, fingerId, windowPoint);
}

void Input::PointerMove(int fingerId, const glm::vec2& windowPoint) {
    Queue(PointerEvent::Kind::Move, fingerId, windowPoint);
}

void Input::PointerUp(int fingerId, const glm::vec2& windowPoint) {
    Queue(PointerEvent::Kind::Up, fingerId, windowPoint);
}

void Input::Tap(const glm::vec2& windowPoint, int fingerId) {
    PointerDown(fingerId, windowPoint);
    PointerUp(fingerId, windowPoint);
}

// On false nothing has been queued. The check comes first because WindowPointOf answers (0, 0) for
// a widget without a rect, which would tap the window's corner.
bool Input::ClickWidget(const GameObject& widget, int fingerId) {
    if (widget.GetComponent<RectTransform>() == nullptr) {
        platform::Log::Warning("Input: '" + widget.name + "' has no RectTransform to click");
        return false;
    }
    Tap(WindowPointOf(widget), fingerId);
    return true;
}

glm::vec2 Input::WindowPointOf(const GameObject& widget) {
    const auto* rect = widget.GetComponent<RectTransform>();
    return rect != nullptr ? Canvas::CanvasToWindow(rect->CanvasRect().Center()) : glm::vec2(0.0f);
}

std::size_t Input::QueuedEvents() {
    return EngineState::Get().pointerQueue.size();
}

void Input::ClearQueue() {
    EngineState::Get().pointerQueue.clear();
}

} // namespace engine
