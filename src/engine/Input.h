#pragma once

#include <cstddef>
#include <glm/glm.hpp>

namespace engine {

class GameObject;

// Pointer events in window pixels (origin top-left), queued and delivered in the next frame's input phase,
// in order. Each finger keeps the control it went down on:
//   - down on a Joystick: the finger drags it until up;
//   - down and up on the same interactable Button (or Toggle): a click (Toggle: a flip);
//   - down on no widget: a ray from the main camera; the nearest collider's object gets OnTap.
// The mouse is finger 0.
class Input {
public:
    static void PointerDown(int fingerId, const glm::vec2& windowPoint);
    static void PointerMove(int fingerId, const glm::vec2& windowPoint);
    static void PointerUp(int fingerId, const glm::vec2& windowPoint);

    // Test helpers: queue a down and an up at one point.
    static void Tap(const glm::vec2& windowPoint, int fingerId = 0);
    // Queues a tap at the centre of the widget's rect; warns and returns false when it has no RectTransform.
    static bool ClickWidget(const GameObject& widget, int fingerId = 0);
    // The window pixel at the centre of the widget's rect.
    static glm::vec2 WindowPointOf(const GameObject& widget);

    static std::size_t QueuedEvents();
    static void ClearQueue();
};

} // namespace engine
