#pragma once

#include "engine/Component.h"
#include "scenes/UiPlace.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

// Which of its places a widget takes.
enum class UiShape {
    Wide,
    // A phone held upright.
    Tall,
    // A phone on its side: as wide, with less height a thumb's control can take.
    Short,
};

// Panels that reflow with the window's shape: a widget given a second place for a tall canvas (and a
// text size there) takes it while the canvas is tall, one given a short place takes that while the canvas
// is short, and each its wide place again when the window turns. Kept on an object that is always active,
// so a panel opened after a turn is already laid out.
class UiLayout : public engine::Component {
public:
    // Tall from this many reference widths of canvas height (a phone held upright; a 3:4 tablet is not).
    static constexpr float TallFrom = 1.4f;
    // Short from this many reference heights of canvas width (a phone on its side, whose drawing pixels
    // may be many; a 16:9 screen is not).
    static constexpr float ShortFrom = 1.9f;

    static UiShape Shape();
    static bool Tall() { return Shape() == UiShape::Tall; }
    static void Place(engine::RectTransform& rect, const UiPlace& place);

    // fontSize in the tall layout for the widget's label, or a button's caption child "label" (0: as built).
    void Add(engine::GameObject& widget, const UiPlace& wide, const UiPlace& tall, float tallFont = 0.0f);
    template <typename Widget>
    Widget& Add(Widget& widget, const UiPlace& wide, const UiPlace& tall, float tallFont = 0.0f) {
        Add(widget.gameObject(), wide, tall, tallFont);
        return widget;
    }
    // The widget's place (and text size, as Add's) on a short canvas; a widget not added yet keeps its
    // place as built in the other shapes.
    void Short(engine::GameObject& widget, const UiPlace& place, float shortFont = 0.0f);
    template <typename Widget> Widget& Short(Widget& widget, const UiPlace& place, float shortFont = 0.0f) {
        Short(widget.gameObject(), place, shortFont);
        return widget;
    }

    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    struct Entry {
        engine::GameObject* widget = nullptr;
        UiPlace wide;
        UiPlace tall;
        float wideFont = 0.0f;
        float tallFont = 0.0f;
        bool placed = true;
        bool hasShort = false;
        UiPlace shortPlace;
        float shortFont = 0.0f;
    };
    Entry* Find(const engine::GameObject& widget);
    void Apply();

    std::vector<Entry> entries_;
    int applied_ = -1;
};
