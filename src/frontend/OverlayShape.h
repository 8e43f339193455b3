#pragma once

namespace frontend {

// How an overlay quad is cut: corner radius and border width in pixels (border 0 fills it).
struct OverlayShape {
    float radius = 0.0f;
    float border = 0.0f;
};

} // namespace frontend
