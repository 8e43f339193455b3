#include "engine/Slider.h"

#include <algorithm>

namespace engine {

float Slider::NormalizedValue() const {
    if (!(maxValue > minValue)) {
        return 0.0f;
    }
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

} // namespace engine
