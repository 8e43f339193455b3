/*
 * Picks one of three layouts from the canvas size and writes the matching rects and text sizes to
 * the registered widgets. Add and Short only record entries and reset applied_; the writing
 * happens in Apply, which Start and Update call and which returns early while the shape is
 * unchanged. Entries hold plain pointers, so a widget has to outlive its entry.
 */
#include "scenes/UiLayout.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"

namespace {

// The place a rect stands at as built.
UiPlace PlaceOf(const engine::RectTransform& rect) {
    if (rect.anchorMin == glm::vec2(0.0f) && rect.anchorMax == glm::vec2(1.0f)) {
        // Undoes a stretch inset on both sides: a sizeDelta.x of -20 gives a margin of 10.
        return UiPlace::Fill(-rect.sizeDelta.x / 2.0f);
    }
    return {rect.anchorMin, rect.anchoredPosition, rect.sizeDelta, rect.pivot};
}

// Null for a widget that is itself a label, because its own entry already carries the text sizes.
engine::Label* CaptionOf(engine::GameObject& widget) {
    if (widget.GetComponent<engine::Label>() != nullptr) {
        return nullptr;
    }
    engine::GameObject* caption = widget.Find("label");
    return caption != nullptr ? caption->GetComponent<engine::Label>() : nullptr;
}

} // namespace

UiShape UiLayout::Shape() {
    const glm::vec2 size = engine::Canvas::Size();
    // With a 1280 x 720 reference, tall starts at a height of 1792 and short at a width of 1368.
    // Tall is tested first, so it wins when both hold.
    if (size.y >= engine::Canvas::ReferenceWidth * TallFrom) {
        return UiShape::Tall;
    }
    return size.x >= engine::Canvas::ReferenceHeight * ShortFrom ? UiShape::Short : UiShape::Wide;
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
    entries_.push_back(Entry{
        &widget, wide, tall, label != nullptr ? label->fontSize : 0.0f, tallFont, true, false, {}, 0.0f});
    if (engine::Label* text = CaptionOf(widget); text != nullptr && tallFont > 0.0f) {
        // Not placed: the caption's entry changes its text size only, and its empty places are
        // never written.
        entries_.push_back(
            Entry{&text->gameObject(), {}, {}, text->fontSize, tallFont, false, false, {}, 0.0f});
    }
    // Matches no shape, so the next Apply runs in full and lays out the new entry too.
    applied_ = -1;
}

UiLayout::Entry* UiLayout::Find(const engine::GameObject& widget) {
    // Searches from the back, so the newest entry of a widget added twice is found. The pointer is
    // good only until entries_ grows.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->widget == &widget) {
            return &*entry;
        }
    }
    return nullptr;
}

void UiLayout::Short(engine::GameObject& widget, const UiPlace& place, float shortFont) {
    if (Find(widget) == nullptr) {
        const UiPlace built = PlaceOf(*widget.GetComponent<engine::RectTransform>());
        Add(widget, built, built);
    }
    Entry& entry = *Find(widget);
    entry.hasShort = true;
    entry.shortPlace = place;
    if (widget.GetComponent<engine::Label>() != nullptr) {
        entry.shortFont = shortFont;
    } else if (engine::Label* text = CaptionOf(widget); text != nullptr && shortFont > 0.0f) {
        Entry* caption = Find(text->gameObject());
        if (caption == nullptr) {
            // This may move the vector's storage, so `entry` must not be used after it.
            entries_.push_back(
                Entry{&text->gameObject(), {}, {}, text->fontSize, 0.0f, false, false, {}, 0.0f});
            caption = &entries_.back();
        }
        caption->shortFont = shortFont;
    }
    applied_ = -1;
}

void UiLayout::Apply() {
    const UiShape shape = Shape();
    if (static_cast<int>(shape) == applied_) {
        return;
    }
    applied_ = static_cast<int>(shape);
    for (const Entry& entry : entries_) {
        const bool useShort = shape == UiShape::Short && entry.hasShort;
        if (auto* rect = entry.widget->GetComponent<engine::RectTransform>();
            rect != nullptr && entry.placed) {
            // A short canvas falls back to the wide place for a widget without a short one.
            Place(*rect, shape == UiShape::Tall ? entry.tall : useShort ? entry.shortPlace : entry.wide);
        }
        auto* label = entry.widget->GetComponent<engine::Label>();
        if (label == nullptr || (entry.tallFont <= 0.0f && entry.shortFont <= 0.0f)) {
            continue;
        }
        const float font = shape == UiShape::Tall    ? entry.tallFont
                           : shape == UiShape::Short ? entry.shortFont
                                                     : 0.0f;
        // A shape without its own size restores the built one: with only shortFont given, a tall
        // canvas uses wideFont.
        label->fontSize = font > 0.0f ? font : entry.wideFont;
    }
}
