#pragma once

#include <glm/vec2.hpp>

// Where a widget sits on the 1280 x 720 reference canvas, and which corner it keeps to when the
// window is wider or taller than that.
struct UiPlace {
    glm::vec2 anchor{0.0f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f, 40.0f};
    glm::vec2 pivot{0.0f};
    // Fills the parent's rect, inset by margin (size and position unused).
    bool stretch = false;
    float margin = 0.0f;

    // The rect (x, y, width, height) in reference canvas units, origin top-left, kept at `corner`
    // ((0,0) top-left, (1,1) bottom-right, (0.5,0.5) centre) of the parent.
    static UiPlace Canvas(float x, float y, float width, float height, glm::vec2 corner = {0.0f, 0.0f});
    // Relative to the parent's top-left corner.
    static UiPlace In(float x, float y, float width, float height);
    // Its own top-right corner `x`, `y` in from the parent's top-right corner.
    static UiPlace TopRight(float x, float y, float width, float height);
    // Its own bottom-left corner `x`, `y` in from the parent's bottom-left corner.
    static UiPlace BottomLeft(float x, float y, float width, float height);
    // Given at (x, y) on the reference canvas and kept centred in a wider or taller one.
    static UiPlace Middle(float x, float y, float width, float height);
    // Centred in the parent.
    static UiPlace Centered(float width, float height);
    static UiPlace Fill(float margin = 0.0f);
};
