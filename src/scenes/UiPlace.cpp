/*
 * Builds places from plain coordinates, turning them into an anchor, a pivot and an offset between
 * the two. Offsets grow rightwards and downwards.
 */
#include "scenes/UiPlace.h"

#include "engine/Canvas.h"

// With corner (1,1), the rect (1180, 660, 80, 40) gets the position (-20, -20): 1180 + 80 - 1280
// and 660 + 40 - 720.
UiPlace UiPlace::Canvas(float x, float y, float width, float height, glm::vec2 corner) {
    const glm::vec2 reference{engine::Canvas::ReferenceWidth, engine::Canvas::ReferenceHeight};
    UiPlace place;
    place.anchor = corner;
    place.pivot = corner;
    place.size = {width, height};
    // The pivot's reference point, measured from the anchor so the widget follows its corner.
    place.position = glm::vec2{x, y} + corner * place.size - corner * reference;
    return place;
}

UiPlace UiPlace::In(float x, float y, float width, float height) {
    UiPlace place;
    place.position = {x, y};
    place.size = {width, height};
    return place;
}

UiPlace UiPlace::TopRight(float x, float y, float width, float height) {
    // x is negated so that a positive distance leads inwards from the right edge.
    return {{1.0f, 0.0f}, {-x, y}, {width, height}, {1.0f, 0.0f}};
}

UiPlace UiPlace::BottomLeft(float x, float y, float width, float height) {
    return {{0.0f, 1.0f}, {x, -y}, {width, height}, {0.0f, 1.0f}};
}

UiPlace UiPlace::Middle(float x, float y, float width, float height) {
    const glm::vec2 half{engine::Canvas::ReferenceWidth / 2.0f, engine::Canvas::ReferenceHeight / 2.0f};
    // Measures centre to centre: (540, 310, 200, 100) has its centre at (640, 360), which gives
    // the offset (0, 0).
    return {
        {0.5f, 0.5f}, glm::vec2{x + width / 2.0f, y + height / 2.0f} - half, {width, height}, {0.5f, 0.5f}};
}

UiPlace UiPlace::Centered(float width, float height) {
    return {{0.5f, 0.5f}, {0.0f, 0.0f}, {width, height}, {0.5f, 0.5f}};
}

UiPlace UiPlace::Fill(float margin) {
    UiPlace place;
    place.stretch = true;
    place.margin = margin;
    return place;
}
