#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

namespace engine {

// A horizontal bar filled from the left in proportion to value; display only.
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    glm::vec4 fillColor{0.8f, 0.1f, 0.1f, 1.0f};
    glm::vec4 backgroundColor{0.1f, 0.1f, 0.1f, 0.8f};

    // value within [minValue, maxValue] as 0..1; 0 for an empty range.
    float NormalizedValue() const;
};

} // namespace engine
