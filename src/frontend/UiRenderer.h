#pragma once

#include "engine/Rect.h"
#include "engine/TextAlignment.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Scene;
class Slider;
} // namespace engine

namespace frontend {

class OverlayBatch;
class SpriteCache;
class TextCache;

// The scene's widgets on the canvas, back to front as the canvas orders them, in window pixels.
class UiRenderer {
public:
    // Whether a pointer is held down on the object (a pressed button looks pressed).
    using PressedTest = std::function<bool(std::uint64_t objectId)>;

    // The smallest text drawn at text size 1, in window pixels: legible on a phone at arm's length.
    static constexpr float MinTextPixels = 14.0f;

    UiRenderer(OverlayBatch& batch, TextCache& texts, SpriteCache& sprites);

    // A label's size in window pixels, at the canvas scale and the player's text size.
    static float TextPixels(float fontSize, float canvasScale);
    // The pixel size a label's text is drawn at in its window box: the player's text size where the text
    // fits, else the largest size that fits, down to the label's size at 100 % (a text too long even then
    // stays at that). `measure` gives the text's image size at a pixel size; at 100 % it is never asked.
    static int FittedPixels(float fontSize, float canvasScale, const engine::Rect& box,
                            const std::function<glm::ivec2(int)>& measure);
    // Whether a text image of `size` drawn at `pixels` fits the box (a line's image carries the font's gap
    // above and below the ink).
    static bool Fits(glm::ivec2 size, int pixels, const engine::Rect& box);

    void Draw(const engine::Scene& scene, const PressedTest& pressed);
    // A text in a window rect, for the front end's own notes (hints, pause).
    void Text(const std::string& text, const engine::Rect& windowRect, float pixelSize,
              const glm::vec4& color, engine::TextAlignment alignment, bool wrap = true,
              bool outline = false);
    // A plain rounded panel in window pixels.
    void Panel(const engine::Rect& windowRect, const glm::vec4& color, float radius);

private:
    void DrawWidget(const engine::RectTransform& widget, const PressedTest& pressed);
    void DrawImage(const engine::GameObject& object, const engine::Rect& rect, float dim, bool pressed);
    void DrawSlider(const engine::GameObject& object, const engine::Rect& rect, float dim);
    void DrawTrack(const engine::Slider& slider, const engine::Rect& rect, float dim);
    void DrawToggle(const engine::GameObject& object, const engine::Rect& rect, float dim);
    void DrawJoystick(const engine::GameObject& object, const engine::Rect& rect);
    void DrawLabel(const engine::GameObject& object, const engine::Rect& rect, float dim);
    void DrawFocus(const engine::GameObject& object, const engine::Rect& rect, float dim);
    float TextPixels(float fontSize) const { return TextPixels(fontSize, scale_); }
    // 1 for a live widget, lower inside a button that cannot be pressed now.
    static float Dimming(const engine::GameObject& object);

    OverlayBatch& batch_;
    TextCache& texts_;
    SpriteCache& sprites_;
    std::vector<engine::RectTransform*> order_;
    // The size each label's text was fitted to, so later frames ask the text cache for that one only.
    std::unordered_map<std::string, int> fitted_;
    float scale_ = 1.0f;
};

} // namespace frontend
