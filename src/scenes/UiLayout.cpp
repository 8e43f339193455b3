#include "scenes/UiLayout.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"

bool UiLayout::Tall() {
    return engine::Canvas::Size().y >= engine::Canvas::ReferenceWidth * TallFrom;
}

void UiLayout::Place(engine::RectTransform& rect, const UiPlace& place) {
    if (place.stretch) {
        rect.Stretch(place.margin);
    } else {
        rect.Place(place.anchor, place.position, place.size, place.pivot);
    }
}

void UiLayout::Add(engine::GameObject& widget, const UiPlace& wide, const UiPlace& tall, float tallFont) {
    const auto* label = widget.GetComponent<engine::Label>();
    entries_.push_back({&widget, wide, tall, label != nullptr ? label->fontSize : 0.0f, tallFont});
    engine::GameObject* caption = widget.Find("label");
    if (label == nullptr && tallFont > 0.0f && caption != nullptr) {
        if (const auto* text = caption->GetComponent<engine::Label>()) {
            entries_.push_back({caption, {}, {}, text->fontSize, tallFont, false});
        }
    }
    applied_ = -1;
}

void UiLayout::Apply() {
    const int tall = Tall() ? 1 : 0;
    if (tall == applied_) {
        return;
    }
    applied_ = tall;
    for (const Entry& entry : entries_) {
        if (auto* rect = entry.widget->GetComponent<engine::RectTransform>();
            rect != nullptr && entry.placed) {
            Place(*rect, tall != 0 ? entry.tall : entry.wide);
        }
        auto* label = entry.widget->GetComponent<engine::Label>();
        if (label != nullptr && entry.tallFont > 0.0f) {
            label->fontSize = tall != 0 ? entry.tallFont : entry.wideFont;
        }
    }
}
