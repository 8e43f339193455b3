#include "scenes/UiPlace.h"

#include "engine/Canvas.h"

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

UiPlace UiPlace::Fill(float margin) {
    UiPlace place;
    place.stretch = true;
    place.margin = margin;
    return place;
}
