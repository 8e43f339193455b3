#pragma once

namespace engine {

// How the 1280 x 720 reference canvas meets the window. Both scale by min(w / 1280, h / 720).
enum class CanvasScaleMode {
    // The canvas grows in the long direction to cover the whole window (no bars): anchors reach the
    // window's edges, the reference area stays fully visible.
    Expand,
    // The canvas stays 1280 x 720, centred, with bars on the long sides.
    Fit,
};

} // namespace engine
