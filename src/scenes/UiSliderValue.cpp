/*
 * Turns the slider's value into a rounded percentage, 0.456 giving "46 %", and writes the label
 * only when the text differs.
 */
#include "scenes/UiSliderValue.h"

#include "engine/Label.h"
#include "engine/Slider.h"

#include <cmath>
#include <string>

void UiSliderValue::LateUpdate() {
    if (slider == nullptr || label == nullptr) {
        return;
    }
    const std::string text = std::to_string(static_cast<int>(std::lround(slider->value * 100.0f))) + " %";
    if (label->text != text) {
        label->text = text;
    }
}
