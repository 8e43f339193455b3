/*
 * Draws a scene's widgets into the overlay batch, in the order the canvas gives. Draw reads the
 * canvas scale for the frame, then DrawWidget converts each rect to window pixels and offers the
 * object to one method per component, each of which returns at once if its component is absent.
 * Texts and pictures come from caches, and the batch's Flush travels along with the text requests
 * so that queued quads are drawn before the atlas is wiped. scale_ is shared by nearly all the
 * drawing methods and has to be set before them. Labels take an extra step when the player
 * enlarges the interface: the largest size that fits is searched for and remembered.
 */
#include "frontend/UiRenderer.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Joystick.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "frontend/IconPainter.h"
#include "frontend/OverlayBatch.h"
#include "frontend/SpriteCache.h"
#include "frontend/TextCache.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {
constexpr float DisabledDim = 0.45f;
const glm::vec4 ButtonFace{0.20f, 0.24f, 0.34f, 0.92f};
const glm::vec4 ButtonEdge{0.75f, 0.80f, 0.95f, 0.55f};
// Where keys and the pad rest: the gold the hub marks what is chosen with.
const glm::vec4 FocusRing{0.95f, 0.78f, 0.25f, 0.9f};

glm::vec4 Dimmed(glm::vec4 color, float dim) {
    if (dim >= 1.0f) {
        return color;
    }
    // Greyed towards its own brightness, darker and more see-through.
    const float grey = glm::dot(glm::vec3(color), glm::vec3(0.3f, 0.59f, 0.11f));
    // With a dim of 0.45, opaque red has a grey of 0.3, mixes to (0.545, 0.195, 0.195) and ends
    // near (0.25, 0.09, 0.09) with alpha 0.725.
    const glm::vec3 flat = glm::mix(glm::vec3(grey), glm::vec3(color), 0.35f) * dim;
    return {flat, color.a * (0.5f + 0.5f * dim)};
}

TextCache::Align Horizontal(engine::TextAlignment alignment) {
    switch (alignment) {
    case engine::TextAlignment::UpperLeft:
    case engine::TextAlignment::MiddleLeft:
    case engine::TextAlignment::LowerLeft:
        return TextCache::Align::Left;
    case engine::TextAlignment::UpperRight:
    case engine::TextAlignment::MiddleRight:
    case engine::TextAlignment::LowerRight:
        return TextCache::Align::Right;
    default:
        return TextCache::Align::Center;
    }
}

// 0 top, 1 middle, 2 bottom.
int Vertical(engine::TextAlignment alignment) {
    // Relies on the enum counting row by row, three alignments to a row, so that the values 3 to 5
    // give 1.
    return static_cast<int>(alignment) / 3;
}
} // namespace

UiRenderer::UiRenderer(OverlayBatch& batch, TextCache& texts, SpriteCache& sprites)
    : batch_(batch), texts_(texts), sprites_(sprites) {}

float UiRenderer::TextPixels(float fontSize, float canvasScale) {
    // The player's text size scales every label, and no label goes below what it promises.
    const float textScale = platform::Settings::Current().interfaceScale;
    // The minimum is applied first, so the player's scale multiplies it too.
    return std::max(fontSize * canvasScale, MinTextPixels) * textScale;
}

// Finds the largest text size that fits the box, between the size at 100 % and the size the
// player's scale asks for. The lower bound is returned unmeasured when nothing larger fits, so a
// label never shrinks below its ordinary size and may then overflow.
int UiRenderer::FittedPixels(float fontSize, float canvasScale, const engine::Rect& box,
                             const std::function<glm::ivec2(int)>& measure) {
    const float wanted = TextPixels(fontSize, canvasScale);
    const float textScale = platform::Settings::Current().interfaceScale;
    // Divides the player's enlargement back out: a wanted size of 30 at scale 1.5 gives 20. For
    // scales up to 1 both bounds are equal and the wanted size is returned without measuring.
    const int least = static_cast<int>(std::lround(wanted / std::max(textScale, 1.0f)));
    int fits = least;
    int tooLarge = static_cast<int>(std::lround(wanted));
    if (tooLarge <= least || Fits(measure(tooLarge), tooLarge, box)) {
        return tooLarge;
    }
    // A larger size never fits where a smaller one does not, so halving finds the largest in a few tries.
    while (tooLarge - fits > 1) {
        // Holds fits as usable and tooLarge as measured too big. From 20 and 30 with room for 23,
        // the tries are 25 no, 22 yes, 23 yes, 24 no, and 23 is returned.
        const int middle = (fits + tooLarge) / 2;
        if (Fits(measure(middle), middle, box)) {
            fits = middle;
        } else {
            tooLarge = middle;
        }
    }
    return fits;
}

bool UiRenderer::Fits(glm::ivec2 size, int pixels, const engine::Rect& box) {
    // One pixel of slack across absorbs rounding. Down, a quarter of the text size may stick out,
    // 6 pixels at size 24.
    return static_cast<float>(size.x) <= box.width + 1.0f &&
           static_cast<float>(size.y) <= box.height + 0.25f * static_cast<float>(pixels);
}

float UiRenderer::Dimming(const engine::GameObject& object) {
    // Walks up through the parents, so a label or picture inside a disabled button or toggle greys
    // with it. Sliders are not asked, since a slider that cannot be used is drawn as a plain bar
    // instead.
    for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* button = at->GetComponent<engine::Button>();
            button != nullptr && !button->interactable) {
            return DisabledDim;
        }
        if (const auto* toggle = at->GetComponent<engine::Toggle>();
            toggle != nullptr && !toggle->interactable) {
            return DisabledDim;
        }
    }
    return 1.0f;
}

void UiRenderer::Draw(const engine::Scene& scene, const PressedTest& pressed) {
    // Read before any widget is drawn, because corner radii, edge widths and text sizes are
    // multiplied by it.
    scale_ = engine::Canvas::Scale();
    order_.clear();
    engine::Canvas::CollectDrawOrder(scene, order_);
    for (const engine::RectTransform* widget : order_) {
        DrawWidget(*widget, pressed);
    }
}

void UiRenderer::DrawWidget(const engine::RectTransform& widget, const PressedTest& pressed) {
    const engine::GameObject& object = widget.gameObject();
    // From here on sizes are in window pixels, so constants meant in canvas units need scale_.
    const engine::Rect rect = engine::Canvas::CanvasToWindow(widget.CanvasRect());
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    const float dim = Dimming(object);
    // The test may be empty, in which case nothing counts as held.
    const bool held = pressed && pressed(object.Id());
    // The order is the layering within one widget: the face first, controls over it, then the
    // text, and the focus ring last.
    DrawImage(object, rect, dim, held);
    DrawSlider(object, rect, dim);
    DrawToggle(object, rect, dim);
    DrawJoystick(object, rect);
    DrawLabel(object, rect, dim);
    DrawFocus(object, rect, dim);
}

void UiRenderer::DrawFocus(const engine::GameObject& object, const engine::Rect& rect, float dim) {
    // Covers buttons and toggles only; a focused slider gets its ring round the handle in
    // DrawTrack.
    const auto* button = object.GetComponent<engine::Button>();
    const auto* toggle = object.GetComponent<engine::Toggle>();
    if (!(button != nullptr && button->focused) && !(toggle != nullptr && toggle->focused)) {
        return;
    }
    // Just outside the control, so its own face and edge stay as they are.
    const float gap = std::max(2.0f, 3.0f * scale_);
    const float width = std::max(3.0f, 4.0f * scale_);
    const glm::vec2 out{gap + width};
    // At scale 1 the rect grows by 3 + 4 = 7 pixels on each side. The corner radius is the
    // button's own 10 plus the gap, so the ring runs parallel to a button's corners.
    batch_.Rect(rect.Min() - out, rect.Size() + out * 2.0f, Dimmed(FocusRing, dim),
                {10.0f * scale_ + gap, width});
}

void UiRenderer::DrawImage(const engine::GameObject& object, const engine::Rect& rect, float dim,
                           bool pressed) {
    const auto* image = object.GetComponent<engine::Image>();
    const auto* button = object.GetComponent<engine::Button>();
    // A button passes even without an enabled image, as it gets a default face below. A joystick
    // is left out because DrawJoystick paints its own base.
    if (((image == nullptr || !image->enabled) && button == nullptr) ||
        object.GetComponent<engine::Joystick>() != nullptr) {
        return;
    }
    // A held control brightens only while it is not dimmed, so a disabled one shows no reaction to
    // a press.
    const float lift = pressed && dim >= 1.0f ? 1.25f : 1.0f;
    // Whole-screen panels (fades, backdrops) keep square corners so nothing shows through at the edges.
    const glm::vec2 screen = engine::Screen::Size();
    // One pixel of tolerance, so a panel that falls just short of the window through rounding
    // still counts as covering it.
    const bool wholeScreen = rect.width >= screen.x - 1.0f && rect.height >= screen.y - 1.0f;
    const bool square = wholeScreen || (image != nullptr && !image->roundCorners);
    const float radius = square ? 0.0f : (button != nullptr ? 10.0f : 6.0f) * scale_;
    if (image == nullptr || !image->enabled) {
        // A button the scene left without a picture still has to look like one.
        const glm::vec4 face = Dimmed(glm::vec4(glm::vec3(ButtonFace) * lift, ButtonFace.a), dim);
        batch_.Rect(rect.Min(), rect.Size(), face, {radius});
        batch_.Rect(rect.Min(), rect.Size(), Dimmed(ButtonEdge, dim),
                    {radius, std::max(1.5f, 2.0f * scale_)});
        return;
    }
    glm::vec4 color = image->color;
    // Clamped because the scene's colour may already be bright: 0.9 * 1.25 would be 1.125. The
    // fixed ButtonFace above stays below 1 when lifted.
    color = Dimmed(glm::vec4(glm::min(glm::vec3(color) * lift, glm::vec3(1.0f)), color.a), dim);
    // Pictures are square things; a long strip with a picture id is a panel.
    const bool squareish = rect.width < rect.height * 2.0f && rect.height < rect.width * 2.0f;
    // Both sides must be under twice the other: 100 by 60 can show a picture, 200 by 60 is drawn
    // as a plain panel whatever its picture id.
    const bool picture = squareish && IconPainter::Knows(image->picture);
    if (!picture) {
        batch_.Rect(rect.Min(), rect.Size(), color, {radius});
        if (button != nullptr) {
            batch_.Rect(rect.Min(), rect.Size(), Dimmed(ButtonEdge, dim),
                        {radius, std::max(1.5f, 2.0f * scale_)});
        }
        return;
    }
    // A picture button gets a face behind the picture, a little more see-through than the default
    // one and without an edge. It remains visible even if the sprite cache returns nothing.
    if (button != nullptr) {
        batch_.Rect(rect.Min(), rect.Size(), Dimmed(glm::vec4(glm::vec3(ButtonFace) * lift, 0.75f), dim),
                    {radius});
    }
    // Pictures are square: fit them in the rect, centred.
    const float side = std::min(rect.width, rect.height);
    const glm::vec2 min = rect.Center() - glm::vec2(side * 0.5f);
    const auto flush = [this] { batch_.Flush(); };
    if (const AtlasRegion* region = sprites_.Get(image->picture, side, flush)) {
        // Copied so that drawing does not depend on a pointer into the cache.
        const AtlasRegion copy = *region;
        batch_.Image(min, glm::vec2(side), copy, color);
    }
}

void UiRenderer::DrawSlider(const engine::GameObject& object, const engine::Rect& rect, float dim) {
    const auto* slider = object.GetComponent<engine::Slider>();
    if (slider == nullptr || !slider->enabled) {
        return;
    }
    // A slider the player can move is drawn as a track with a handle; one that cannot be moved is
    // a filled bar, such as a progress display.
    if (slider->interactable) {
        DrawTrack(*slider, rect, dim);
        return;
    }
    const float radius = std::min(rect.height * 0.5f, 6.0f * scale_);
    batch_.Rect(rect.Min(), rect.Size(), Dimmed(slider->backgroundColor, dim), {radius});
    // Clamped so the fill never runs past the bar. At half a pixel or less it is left out,
    // highlight included.
    const float fill = rect.width * std::clamp(slider->NormalizedValue(), 0.0f, 1.0f);
    if (fill > 0.5f) {
        batch_.Rect(rect.Min(), {fill, rect.height}, Dimmed(slider->fillColor, dim), {radius});
        // A lighter top half reads as a rounded bar.
        batch_.Rect(rect.Min() + glm::vec2(0.0f, rect.height * 0.1f), {fill, rect.height * 0.3f},
                    glm::vec4(1.0f, 1.0f, 1.0f, 0.18f), {radius * 0.5f});
    }
    // The edge goes on last, over both background and fill.
    batch_.Rect(rect.Min(), rect.Size(), Dimmed({0.0f, 0.0f, 0.0f, 0.6f}, dim),
                {radius, std::max(1.0f, scale_)});
}

void UiRenderer::DrawTrack(const engine::Slider& slider, const engine::Rect& rect, float dim) {
    // The handle travels inside the rect; the track runs under its travel, thin, with the fill up to it.
    const glm::vec2 travel = slider.Travel(rect);
    const float handle = slider.HandleRadius(rect);
    const float thickness = std::max(4.0f, handle * 0.5f);
    const float middle = rect.Center().y;
    const glm::vec2 trackMin{travel.x, middle - thickness * 0.5f};
    batch_.Rect(trackMin, {travel.y, thickness}, Dimmed(slider.backgroundColor, dim), {thickness * 0.5f});
    // Travel holds the start in x and the length in y: a start of 100, a length of 200 and a value
    // of 0.25 put the handle at 150 with 50 pixels of fill behind it.
    const float at = travel.x + travel.y * slider.NormalizedValue();
    batch_.Rect(trackMin, {at - travel.x, thickness}, Dimmed(slider.fillColor, dim), {thickness * 0.5f});
    const glm::vec2 centre{at, middle};
    if (slider.focused) {
        batch_.Circle(centre, handle * 1.3f, Dimmed(FocusRing, dim), std::max(2.0f, 3.0f * scale_));
    }
    // Held, the handle grows to 1.15 times its radius, still less than the focus ring's 1.3.
    const float lift = slider.Held() ? 1.15f : 1.0f;
    batch_.Circle(centre, handle * lift, Dimmed({0.92f, 0.92f, 0.98f, 1.0f}, dim));
    batch_.Circle(centre, handle * lift, Dimmed(glm::vec4(glm::vec3(slider.fillColor) * 0.7f, 1.0f), dim),
                  std::max(2.0f, 2.5f * scale_));
}

void UiRenderer::DrawToggle(const engine::GameObject& object, const engine::Rect& rect, float dim) {
    const auto* toggle = object.GetComponent<engine::Toggle>();
    if (toggle == nullptr || !toggle->enabled) {
        return;
    }
    // The box is limited by height, width and a fixed cap: in a rect of 200 by 60 at scale 1 it is
    // 44, as 80 % of the height would be 48.
    const float side = std::min({rect.height * 0.8f, rect.width, 44.0f * scale_});
    // The indent shrinks with the room left over, down to 0 when the box takes the full width, so
    // the box stays inside the rect.
    const glm::vec2 min{rect.x + std::min(6.0f * scale_, rect.width - side), rect.Center().y - side * 0.5f};
    batch_.Rect(min, glm::vec2(side), Dimmed({0.08f, 0.08f, 0.1f, 0.9f}, dim), {side * 0.2f});
    batch_.Rect(min, glm::vec2(side), Dimmed({0.85f, 0.85f, 0.9f, 1.0f}, dim),
                {side * 0.2f, std::max(1.5f, side * 0.07f)});
    if (toggle->IsOn()) {
        const glm::vec4 tick = Dimmed({0.35f, 0.95f, 0.45f, 1.0f}, dim);
        const float width = side * 0.14f;
        // The tick is two strokes placed in fractions of the box. The second starts slightly left
        // of and below the end of the first, so they overlap and leave no notch at the corner.
        batch_.Line(min + side * glm::vec2(0.22f, 0.52f), min + side * glm::vec2(0.42f, 0.72f), width, tick);
        batch_.Line(min + side * glm::vec2(0.40f, 0.74f), min + side * glm::vec2(0.78f, 0.28f), width, tick);
    }
}

void UiRenderer::DrawJoystick(const engine::GameObject& object, const engine::Rect& rect) {
    const auto* stick = object.GetComponent<engine::Joystick>();
    if (stick == nullptr || !stick->enabled) {
        return;
    }
    const float half = std::min(rect.width, rect.height) * 0.5f;
    const glm::vec2 center = rect.Center();
    const float alpha = stick->Held() ? 0.55f : 0.35f;
    batch_.Circle(center, half, {0.05f, 0.05f, 0.08f, alpha});
    batch_.Circle(center, half, {0.9f, 0.9f, 1.0f, alpha + 0.15f}, std::max(2.0f, 3.0f * scale_));
    // The axes are the handle's offset over handleRange half-sides, with up positive.
    const glm::vec2 axes = stick->Axes();
    // Keeps the knob in the base: with a half-side of 100 a full push moves it at most 60, and its
    // radius of 38 brings its edge to 98.
    const float reach = std::min(stick->handleRange, 1.0f) * half * 0.6f;
    // The vertical axis is negated because window coordinates grow downwards.
    const glm::vec2 handle = center + glm::vec2(axes.x, -axes.y) * reach;
    batch_.Circle(handle, half * 0.38f, {0.85f, 0.88f, 1.0f, stick->Held() ? 0.85f : 0.6f});
}

void UiRenderer::DrawLabel(const engine::GameObject& object, const engine::Rect& rect, float dim) {
    const auto* label = object.GetComponent<engine::Label>();
    if (label == nullptr || !label->enabled || label->text.empty()) {
        return;
    }
    if (platform::Settings::Current().interfaceScale <= 1.0f) {
        // Nothing to fit: no text is drawn larger than at 100 %.
        Text(label->text, rect, TextPixels(label->fontSize), Dimmed(label->color, dim), label->alignment,
             label->wrap, label->outline);
        return;
    }
    const auto align = Horizontal(label->alignment);
    // Wrap width and alignment are worked out just as in Text, so the size chosen here is found in
    // the text cache when Text asks for it.
    const int wrapWidth = label->wrap ? static_cast<int>(std::floor(rect.width)) : 0;
    const int wanted = static_cast<int>(std::lround(TextPixels(label->fontSize)));
    // Holds what the fit depends on in whole pixels: "Play" wanted at 30, wrapped and outlined in
    // 200 by 40, gives "Play", a line break, then "30 200w 40 o".
    const std::string key = label->text + '\n' + std::to_string(wanted) + ' ' +
                            std::to_string(static_cast<int>(rect.width)) + (label->wrap ? "w" : "") + ' ' +
                            std::to_string(static_cast<int>(rect.height)) + (label->outline ? " o" : "");
    auto fitted = fitted_.find(key);
    if (fitted == fitted_.end()) {
        const auto flush = [this] { batch_.Flush(); };
        // Measuring means rendering the text into the atlas at that size, which is why the result
        // is remembered. A text that yields nothing measures as zero and so fits at the wanted
        // size.
        const auto measure = [&](int pixels) {
            const CachedText* text = texts_.Get(label->text, pixels, wrapWidth, align, flush, label->outline);
            return text != nullptr ? text->box : glm::ivec2(0);
        };
        // A long-lived hub shows a few hundred texts; start over well before that grows.
        if (fitted_.size() > 4096) {
            fitted_.clear();
        }
        fitted = fitted_.emplace(key, FittedPixels(label->fontSize, scale_, rect, measure)).first;
    }
    Text(label->text, rect, static_cast<float>(fitted->second), Dimmed(label->color, dim), label->alignment,
         label->wrap, label->outline);
}

void UiRenderer::Text(const std::string& text, const engine::Rect& windowRect, float pixelSize,
                      const glm::vec4& color, engine::TextAlignment alignment, bool wrap, bool outline) {
    const auto align = Horizontal(alignment);
    const int wrapWidth = wrap ? static_cast<int>(std::floor(windowRect.width)) : 0;
    const auto flush = [this] { batch_.Flush(); };
    const CachedText* found =
        texts_.Get(text, static_cast<int>(std::lround(pixelSize)), wrapWidth, align, flush, outline);
    if (found == nullptr) {
        return;
    }
    // A copy, because the pointer is good only until the text cache is next emptied.
    const CachedText cached = *found;
    const glm::vec2 size(cached.box);
    glm::vec2 at{windowRect.x, windowRect.y};
    if (align == TextCache::Align::Center) {
        // A text wider than the rect gives a negative offset and sticks out equally on both sides.
        at.x += (windowRect.width - size.x) * 0.5f;
    } else if (align == TextCache::Align::Right) {
        at.x += windowRect.width - size.x;
    }
    const int vertical = Vertical(alignment);
    if (vertical == 1) {
        at.y += (windowRect.height - size.y) * 0.5f;
    } else if (vertical == 2) {
        at.y += windowRect.height - size.y;
    }
    // Alignment uses the whole box, then the inset moves to the ink: a box of 120 centred in a
    // rect at 100, 200 wide, starts at 140, and an inset of 15 draws at 155. Rounding puts texels
    // on whole pixels, as linear filtering would blur them otherwise.
    at = glm::round(at) + glm::vec2(cached.inset);
    const glm::vec2 ink(cached.ink.size);
    // A soft drop shadow keeps light text readable over a bright scene; an outlined one has its rim.
    const float drop = std::max(1.0f, std::round(pixelSize / 14.0f));
    // Only colours above 0.45 in brightness get the shadow; under dark text it would merely smudge
    // the letters.
    if (!outline && glm::dot(glm::vec3(color), glm::vec3(0.3f, 0.59f, 0.11f)) > 0.45f) {
        // The same white ink tinted black, queued before the text so that it lies underneath.
        batch_.Image(at + glm::vec2(drop), ink, cached.ink, {0.0f, 0.0f, 0.0f, color.a * 0.55f});
    }
    batch_.Image(at, ink, cached.ink, color);
}

// Takes window pixels, and the radius is used as given, without scale_.
void UiRenderer::Panel(const engine::Rect& windowRect, const glm::vec4& color, float radius) {
    batch_.Rect(windowRect.Min(), windowRect.Size(), color, {radius});
}

} // namespace frontend
