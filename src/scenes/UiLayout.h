#pragma once

#include "engine/Component.h"
#include "scenes/UiPlace.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

// Panels that reflow in a tall window: a widget given a second place for a tall canvas (and a text size
// there) takes it while the canvas is tall, and its wide place again when the window turns. Kept on an
// object that is always active, so a panel opened after a turn is already laid out.
class UiLayout : public engine::Component {
public:
    // Tall from this many reference widths of canvas height (a phone held upright; a 3:4 tablet is not).
    static constexpr float TallFrom = 1.4f;

    static bool Tall();
    static void Place(engine::RectTransform& rect, const UiPlace& place);

    // fontSize in the tall layout for the widget's label, or a button's caption child "label" (0: as built).
    void Add(engine::GameObject& widget, const UiPlace& wide, const UiPlace& tall, float tallFont = 0.0f);
    template <typename Widget>
    Widget& Add(Widget& widget, const UiPlace& wide, const UiPlace& tall, float tallFont = 0.0f) {
        Add(widget.gameObject(), wide, tall, tallFont);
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
    };
    void Apply();

    std::vector<Entry> entries_;
    int applied_ = -1;
};
