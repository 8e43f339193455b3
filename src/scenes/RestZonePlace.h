#pragma once

#include <glm/glm.hpp>

// Where a widget sits in its parent's rect, in canvas units.
struct RestZonePlace {
    glm::vec2 anchor{0.0f, 0.0f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 40.0f};
    glm::vec2 pivot{0.0f, 0.0f};

    // A rect at (x, y) from the parent's top-left corner.
    static RestZonePlace At(float x, float y, float width, float height) {
        return {{0.0f, 0.0f}, {x, y}, {width, height}, {0.0f, 0.0f}};
    }
    // A rect whose own top-right corner sits `x`, `y` in from the parent's top-right corner.
    static RestZonePlace TopRight(float x, float y, float width, float height) {
        return {{1.0f, 0.0f}, {-x, y}, {width, height}, {1.0f, 0.0f}};
    }
    static RestZonePlace BottomLeft(float x, float y, float width, float height) {
        return {{0.0f, 1.0f}, {x, -y}, {width, height}, {0.0f, 1.0f}};
    }
    // A rect given at (x, y) on the 1280 x 720 reference canvas that stays centred in a wider or taller one.
    static RestZonePlace Middle(float x, float y, float width, float height) {
        return {{0.5f, 0.5f},
                {x + width / 2.0f - 640.0f, y + height / 2.0f - 360.0f},
                {width, height},
                {0.5f, 0.5f}};
    }
    static RestZonePlace Centered(float width, float height) {
        return {{0.5f, 0.5f}, {0.0f, 0.0f}, {width, height}, {0.5f, 0.5f}};
    }
};
