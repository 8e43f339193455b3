#pragma once

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Rect.h"

#include <glm/glm.hpp>

namespace engine {

// A horizontal bar filled from the left in proportion to value. Display only unless interactable: then a
// pointer that goes down on it sets the value under it and drags it while held, and keys step it.
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    // Set freely by code, which notifies no one (the scene shows a state, the player did not change it).
    float value = 0.0f;
    glm::vec4 fillColor{0.8f, 0.1f, 0.1f, 1.0f};
    glm::vec4 backgroundColor{0.1f, 0.1f, 0.1f, 0.8f};

    bool interactable = false;
    // Values the player gives are kept on this grid from minValue, and one key press moves one step
    // (0: any value; a key then moves a tenth of the range).
    float step = 0.0f;
    // The handle's radius as a share of the rect's height; its centre stays that far in from either end, so
    // the handle is drawn inside the rect and sits under the finger that holds it.
    float handleShare = 0.0f;
    // Keys and the pad's stick change this one (drawn with a ring).
    bool focused = false;
    // Each change by the player while moving.
    Callbacks<float> onValueChanged;
    // The player let go (pointer up, or each key step): the value to keep.
    Callbacks<float> onValueSet;

    // value within [minValue, maxValue] as 0..1; 0 for an empty range.
    float NormalizedValue() const;
    // Where the handle's travel starts and how long it is across a rect, in the rect's units.
    glm::vec2 Travel(const Rect& rect) const;
    float HandleRadius(const Rect& rect) const;
    bool Held() const { return held_; }
    // Moves by whole steps as the player does; returns whether the value changed.
    bool StepBy(int steps);

    // Called by input delivery, in canvas units.
    void PointerDown(const glm::vec2& canvasPoint);
    void PointerDrag(const glm::vec2& canvasPoint);
    void PointerUp();

private:
    float Snapped(float wanted) const;
    void Take(float wanted);

    bool held_ = false;
};

} // namespace engine
