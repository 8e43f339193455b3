/*
 * Holds one process-wide input device, Keys until Use replaces it; Current returns it.
 */
#include "platform/InputDevice.h"

namespace platform {

namespace {
InputDevice current = InputDevice::Keys;
} // namespace

InputDevice InputDevices::Current() {
    return current;
}

void InputDevices::Use(InputDevice device) {
    current = device;
}

} // namespace platform
