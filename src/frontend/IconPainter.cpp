/*
 * Turns a picture id into a finished bitmap. A drawing is a function that layers shapes on an
 * IconCanvas in unit coordinates, so it scales with the requested size. Pictures() pairs ids with
 * these functions, Find() looks one up, and IconPainter::Paint() runs it on a fresh transparent
 * canvas. Order within a drawing matters: a dark shape followed by a slightly smaller coloured one
 * leaves a rim, and details go on last.
 */
#include "frontend/IconPainter.h"

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <tuple>
#include <utility>
#include <vector>

namespace frontend {

namespace {

using Painter = std::function<void(IconCanvas&)>;
using glm::vec2;
using glm::vec4;

const vec4 Outline{0.08f, 0.06f, 0.05f, 1.0f};
// The low alpha lets the layer below show through: over an opaque Outline the red channel comes to
// 0.85 * 0.35 + 0.08 * 0.65, about 0.35, so glass looks dark rather than pale.
const vec4 Glass{0.85f, 0.92f, 1.0f, 0.35f};
const vec4 Shine{1.0f, 1.0f, 1.0f, 0.75f};

// The two dark shapes go down before either glass shape, so neck and body join without a dark line
// between them. The liquid circle sits lower than the glass one: both end at y 0.88, but the
// liquid starts at 0.42 and the glass at 0.36, which leaves a gap at the top.
void Bottle(IconCanvas& c, const vec4& liquid) {
    c.Box({0.40f, 0.10f}, {0.60f, 0.20f}, 0.02f, {0.55f, 0.35f, 0.2f, 1.0f}); // cork
    c.Box({0.41f, 0.18f}, {0.59f, 0.42f}, 0.02f, Outline);
    c.Circle({0.5f, 0.62f}, 0.30f, Outline);
    c.Box({0.44f, 0.19f}, {0.56f, 0.44f}, 0.01f, Glass);
    c.Circle({0.5f, 0.62f}, 0.26f, Glass);
    c.Circle({0.5f, 0.65f}, 0.23f, liquid);
    c.Circle({0.41f, 0.55f}, 0.05f, Shine);
}

// The same seven corners are drawn twice, the second time pulled inwards, so the dark rim comes
// from the difference. Moving a corner means moving it in both lists.
void Rock(IconCanvas& c, const vec4& base, const vec4& glow) {
    c.Polygon({{0.18f, 0.62f},
               {0.30f, 0.30f},
               {0.55f, 0.18f},
               {0.80f, 0.35f},
               {0.85f, 0.65f},
               {0.60f, 0.85f},
               {0.30f, 0.82f}},
              Outline);
    c.Polygon({{0.23f, 0.62f},
               {0.33f, 0.34f},
               {0.55f, 0.23f},
               {0.76f, 0.38f},
               {0.80f, 0.63f},
               {0.58f, 0.80f},
               {0.32f, 0.77f}},
              base);
    c.Polygon({{0.40f, 0.55f}, {0.52f, 0.33f}, {0.64f, 0.52f}, {0.52f, 0.68f}}, glow);
    c.Circle({0.50f, 0.48f}, 0.05f, Shine);
}

// The pale facet reuses the top and bottom points of the coloured body, and the line joins its
// left and right corners, so these coordinates have to move together.
void Gem(IconCanvas& c, const vec4& color) {
    c.Polygon({{0.5f, 0.12f}, {0.84f, 0.42f}, {0.5f, 0.9f}, {0.16f, 0.42f}}, Outline);
    c.Polygon({{0.5f, 0.18f}, {0.78f, 0.42f}, {0.5f, 0.83f}, {0.22f, 0.42f}}, color);
    c.Polygon({{0.5f, 0.18f}, {0.62f, 0.42f}, {0.5f, 0.83f}, {0.38f, 0.42f}}, vec4(1.0f, 1.0f, 1.0f, 0.3f));
    c.Line({0.22f, 0.42f}, {0.78f, 0.42f}, 0.03f, vec4(1.0f, 1.0f, 1.0f, 0.5f));
}

// The radii step down from 0.40 to 0.36 across the white, which leaves a rim of 0.04. The
// highlight lies up and to the left of the pupil's centre, since y grows downwards.
void Eye(IconCanvas& c) {
    c.Ellipse({0.5f, 0.5f}, {0.40f, 0.26f}, Outline);
    c.Ellipse({0.5f, 0.5f}, {0.36f, 0.22f}, {0.92f, 0.88f, 0.80f, 1.0f});
    c.Circle({0.5f, 0.5f}, 0.17f, {0.25f, 0.75f, 0.3f, 1.0f});
    c.Circle({0.5f, 0.5f}, 0.08f, Outline);
    c.Circle({0.45f, 0.45f}, 0.03f, Shine);
    c.Line({0.3f, 0.66f}, {0.36f, 0.8f}, 0.03f, {0.7f, 0.1f, 0.1f, 0.9f});
}

void Bone(IconCanvas& c) {
    const vec4 bone{0.93f, 0.89f, 0.78f, 1.0f};
    // The whole silhouette is painted dark and larger first, then again in bone colour. Outlining
    // the shaft and knobs one by one would draw dark seams where they meet. Growing the shaft by
    // 0.035 on both sides takes its width from 0.14 to 0.21, hence the factor of two.
    for (const auto& [color, grow] : {std::pair{Outline, 0.035f}, std::pair{bone, 0.0f}}) {
        c.Line({0.30f, 0.70f}, {0.70f, 0.30f}, 0.14f + grow * 2.0f, color);
        for (const vec2 end :
             {vec2{0.22f, 0.70f}, vec2{0.30f, 0.78f}, vec2{0.70f, 0.22f}, vec2{0.78f, 0.30f}}) {
            c.Circle(end, 0.09f + grow, color);
        }
    }
}

void Feather(IconCanvas& c) {
    const vec4 vane{0.70f, 0.90f, 1.0f, 0.9f};
    c.Polygon(
        {{0.78f, 0.14f}, {0.84f, 0.30f}, {0.62f, 0.62f}, {0.32f, 0.80f}, {0.34f, 0.60f}, {0.55f, 0.28f}},
        vane);
    // Starting at 1 and stopping before 5 keeps the barbs off both ends of the vane: t runs from
    // 0.2 to 0.8, and the first barb starts at (0.684, 0.28).
    for (int i = 1; i < 5; ++i) {
        const float t = static_cast<float>(i) / 5.0f;
        const vec2 on = glm::mix(vec2{0.78f, 0.16f}, vec2{0.30f, 0.76f}, t);
        c.Line(on, on + vec2{0.10f, 0.05f}, 0.015f, {0.4f, 0.6f, 0.8f, 0.7f});
    }
    // The quill goes on last so that it covers the inner ends of the barbs.
    c.Line({0.80f, 0.16f}, {0.18f, 0.88f}, 0.03f, {0.92f, 0.96f, 1.0f, 1.0f});
}

void Coin(IconCanvas& c) {
    c.Circle({0.5f, 0.5f}, 0.38f, Outline);
    c.Circle({0.5f, 0.5f}, 0.34f, {0.92f, 0.88f, 0.72f, 1.0f});
    c.Ring({0.5f, 0.5f}, 0.26f, 0.03f, {0.6f, 0.55f, 0.4f, 1.0f});
    c.Line({0.40f, 0.60f}, {0.60f, 0.40f}, 0.06f, {0.6f, 0.55f, 0.4f, 1.0f});
    c.Circle({0.38f, 0.58f}, 0.045f, {0.6f, 0.55f, 0.4f, 1.0f});
    c.Circle({0.62f, 0.42f}, 0.045f, {0.6f, 0.55f, 0.4f, 1.0f});
}

// Lid and body leave a dark gap between y 0.52 and 0.55, and the metal band fills nearly all of
// it, from 0.515 to 0.545. The clasp straddles that seam.
void Chest(IconCanvas& c) {
    const vec4 wood{0.55f, 0.33f, 0.16f, 1.0f};
    const vec4 metal{0.85f, 0.7f, 0.3f, 1.0f};
    c.Box({0.14f, 0.28f}, {0.86f, 0.84f}, 0.06f, Outline);
    c.Box({0.18f, 0.32f}, {0.82f, 0.52f}, 0.04f, wood);
    c.Box({0.18f, 0.55f}, {0.82f, 0.80f}, 0.02f, wood);
    c.Box({0.44f, 0.46f}, {0.56f, 0.62f}, 0.02f, metal);
    c.Line({0.18f, 0.53f}, {0.82f, 0.53f}, 0.03f, metal);
}

void Flask(IconCanvas& c) {
    c.Polygon(
        {{0.40f, 0.12f}, {0.60f, 0.12f}, {0.60f, 0.38f}, {0.84f, 0.86f}, {0.16f, 0.86f}, {0.40f, 0.38f}},
        Outline);
    c.Polygon(
        {{0.44f, 0.16f}, {0.56f, 0.16f}, {0.56f, 0.40f}, {0.78f, 0.82f}, {0.22f, 0.82f}, {0.44f, 0.40f}},
        Glass);
    // The liquid shares its lower corners with the glass, and its upper ones follow the sloping
    // wall, which is near x 0.335 at y 0.60. Changing the flask's slope means changing these too.
    c.Polygon({{0.33f, 0.60f}, {0.67f, 0.60f}, {0.78f, 0.82f}, {0.22f, 0.82f}}, {0.3f, 0.9f, 0.4f, 1.0f});
    c.Circle({0.45f, 0.70f}, 0.04f, Shine);
    c.Circle({0.58f, 0.50f}, 0.03f, {0.6f, 1.0f, 0.7f, 0.8f});
}

void Book(IconCanvas& c) {
    c.Box({0.18f, 0.16f}, {0.82f, 0.86f}, 0.05f, Outline);
    c.Box({0.22f, 0.20f}, {0.78f, 0.82f}, 0.03f, {0.45f, 0.16f, 0.18f, 1.0f});
    // Radius 0 keeps this strip square, unlike the rounded cover under it.
    c.Box({0.70f, 0.22f}, {0.76f, 0.80f}, 0.0f, {0.95f, 0.92f, 0.82f, 1.0f});
    c.Box({0.34f, 0.34f}, {0.64f, 0.46f}, 0.02f, {0.85f, 0.7f, 0.3f, 1.0f});
}

// Top and bottom edges zigzag in step, and the folds at x 0.38 and 0.62 are shared by the dark and
// the light polygon, so the rim follows the creases.
void Map(IconCanvas& c) {
    c.Polygon({{0.12f, 0.22f},
               {0.38f, 0.14f},
               {0.62f, 0.22f},
               {0.88f, 0.14f},
               {0.88f, 0.78f},
               {0.62f, 0.86f},
               {0.38f, 0.78f},
               {0.12f, 0.86f}},
              Outline);
    c.Polygon({{0.16f, 0.25f},
               {0.38f, 0.18f},
               {0.62f, 0.26f},
               {0.84f, 0.19f},
               {0.84f, 0.75f},
               {0.62f, 0.82f},
               {0.38f, 0.74f},
               {0.16f, 0.81f}},
              {0.90f, 0.82f, 0.60f, 1.0f});
    c.Line({0.26f, 0.68f}, {0.44f, 0.48f}, 0.03f, {0.6f, 0.3f, 0.2f, 0.9f});
    // Starts exactly where the previous line ends; the round ends of both hide the bend.
    c.Line({0.44f, 0.48f}, {0.62f, 0.56f}, 0.03f, {0.6f, 0.3f, 0.2f, 0.9f});
    c.Line({0.64f, 0.34f}, {0.76f, 0.46f}, 0.05f, {0.8f, 0.1f, 0.1f, 1.0f});
    c.Line({0.76f, 0.34f}, {0.64f, 0.46f}, 0.05f, {0.8f, 0.1f, 0.1f, 1.0f});
}

void Tree(IconCanvas& c) {
    const vec4 line{0.55f, 0.85f, 1.0f, 1.0f};
    const vec2 nodes[] = {{0.5f, 0.80f}, {0.3f, 0.55f}, {0.7f, 0.55f},
                          {0.2f, 0.26f}, {0.5f, 0.26f}, {0.8f, 0.26f}};
    // Pairs of indices into nodes, so reordering or removing a node means updating them. Node 0 is
    // the root at the bottom, as y grows downwards.
    const std::pair<int, int> links[] = {{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 5}};
    for (const auto& [a, b] : links) {
        c.Line(nodes[a], nodes[b], 0.05f, line);
    }
    // Nodes come after the links so that the discs cover the line ends.
    for (const vec2& node : nodes) {
        c.Circle(node, 0.10f, Outline);
        c.Circle(node, 0.075f, {0.3f, 0.5f, 0.9f, 1.0f});
    }
}

void Gear(IconCanvas& c) {
    const vec4 metal{0.80f, 0.82f, 0.86f, 1.0f};
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = glm::two_pi<float>() * static_cast<float>(tooth) / 8.0f;
        const vec2 dir{std::cos(angle), std::sin(angle)};
        // A tooth starts at 0.2 from the centre, inside the hub's radius of 0.27, so no gap shows
        // between them. Its round end reaches 0.38 + 0.06 = 0.44, still within the canvas.
        c.Line(vec2(0.5f) + dir * 0.2f, vec2(0.5f) + dir * 0.38f, 0.12f, metal);
    }
    c.Circle({0.5f, 0.5f}, 0.27f, metal);
    c.Circle({0.5f, 0.5f}, 0.11f, Outline);
}

// Points left, with its tip at x 0.18. The concave corners are fine, as Polygon() needs only a
// simple outline.
void Arrow(IconCanvas& c) {
    const vec4 white{0.95f, 0.95f, 0.95f, 1.0f};
    c.Polygon({{0.18f, 0.5f},
               {0.48f, 0.22f},
               {0.48f, 0.40f},
               {0.82f, 0.40f},
               {0.82f, 0.60f},
               {0.48f, 0.60f},
               {0.48f, 0.78f}},
              white);
}

void Cross(IconCanvas& c) {
    const vec4 white{0.95f, 0.95f, 0.95f, 1.0f};
    c.Line({0.25f, 0.25f}, {0.75f, 0.75f}, 0.12f, white);
    c.Line({0.75f, 0.25f}, {0.25f, 0.75f}, 0.12f, white);
}

void Spark(IconCanvas& c) {
    std::vector<vec2> star;
    for (int point = 0; point < 10; ++point) {
        // Subtracting a quarter turn puts point 0 straight up, at (0.5, 0.08). Even points use the
        // long radius and odd ones the short, which makes five tips with notches between them.
        const float angle = glm::two_pi<float>() * static_cast<float>(point) / 10.0f - glm::half_pi<float>();
        const float radius = point % 2 == 0 ? 0.42f : 0.17f;
        star.push_back(vec2(0.5f) + vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    // The translucent halo goes first so that it tints only what surrounds the star.
    c.Circle({0.5f, 0.5f}, 0.30f, {0.4f, 0.6f, 1.0f, 0.35f});
    c.Polygon(star, {0.75f, 0.88f, 1.0f, 1.0f});
    c.Circle({0.5f, 0.5f}, 0.10f, {1.0f, 1.0f, 1.0f, 1.0f});
}

// Two lobes and a triangle overlap in one flat colour. An opaque colour hides the overlaps; a
// translucent one would show them as denser patches.
void Heart(IconCanvas& c, const vec4& color) {
    c.Circle({0.36f, 0.40f}, 0.17f, color);
    c.Circle({0.64f, 0.40f}, 0.17f, color);
    c.Polygon({{0.20f, 0.46f}, {0.80f, 0.46f}, {0.5f, 0.82f}}, color);
}

// The light polygon repeats the dark one's six corners pulled inwards, so a change of shape has to
// be made in both.
void Shield(IconCanvas& c) {
    c.Polygon({{0.5f, 0.12f}, {0.84f, 0.24f}, {0.78f, 0.60f}, {0.5f, 0.88f}, {0.22f, 0.60f}, {0.16f, 0.24f}},
              Outline);
    c.Polygon({{0.5f, 0.18f}, {0.78f, 0.28f}, {0.73f, 0.58f}, {0.5f, 0.82f}, {0.27f, 0.58f}, {0.22f, 0.28f}},
              {0.45f, 0.55f, 0.7f, 1.0f});
    c.Line({0.5f, 0.22f}, {0.5f, 0.78f}, 0.05f, {0.85f, 0.75f, 0.35f, 1.0f});
}

void Skull(IconCanvas& c) {
    const vec4 bone{0.90f, 0.88f, 0.80f, 1.0f};
    c.Circle({0.5f, 0.42f}, 0.30f, bone);
    // The jaw starts at y 0.55, well inside the cranium, which reaches down to 0.72, so the two
    // merge into one shape.
    c.Box({0.34f, 0.55f}, {0.66f, 0.82f}, 0.05f, bone);
    c.Circle({0.39f, 0.45f}, 0.08f, Outline);
    c.Circle({0.61f, 0.45f}, 0.08f, Outline);
    c.Polygon({{0.5f, 0.55f}, {0.55f, 0.64f}, {0.45f, 0.64f}}, Outline);
    for (float x : {0.42f, 0.5f, 0.58f}) {
        c.Line({x, 0.70f}, {x, 0.80f}, 0.025f, Outline);
    }
}

void Bag(IconCanvas& c) {
    // The handle is a full ring from y 0.145 to 0.455. The bag, drawn after it from 0.32 down,
    // hides the lower part and leaves an arch.
    c.Ring({0.5f, 0.30f}, 0.13f, 0.05f, {0.5f, 0.3f, 0.15f, 1.0f});
    c.Box({0.18f, 0.32f}, {0.82f, 0.86f}, 0.10f, Outline);
    c.Box({0.22f, 0.36f}, {0.78f, 0.82f}, 0.08f, {0.75f, 0.5f, 0.25f, 1.0f});
    c.Circle({0.5f, 0.60f}, 0.10f, {0.92f, 0.85f, 0.55f, 1.0f});
}

void Lock(IconCanvas& c) {
    // As with the bag's handle, the body drawn next hides the lower part of this ring, and what
    // remains reads as a shackle.
    c.Ring({0.5f, 0.38f}, 0.16f, 0.07f, {0.75f, 0.75f, 0.8f, 1.0f});
    c.Box({0.26f, 0.42f}, {0.74f, 0.82f}, 0.05f, {0.85f, 0.7f, 0.3f, 1.0f});
    c.Circle({0.5f, 0.58f}, 0.06f, Outline);
    c.Line({0.5f, 0.60f}, {0.5f, 0.72f}, 0.04f, Outline);
}

void Slot(IconCanvas& c) {
    c.Box({0.12f, 0.12f}, {0.88f, 0.88f}, 0.12f, {0.0f, 0.0f, 0.0f, 0.35f});
    // Both bars are translucent, so the square where they cross is denser: white weighs 0.4 + 0.4
    // * 0.6 = 0.64 there.
    c.Line({0.5f, 0.32f}, {0.5f, 0.68f}, 0.06f, {1.0f, 1.0f, 1.0f, 0.4f});
    c.Line({0.32f, 0.5f}, {0.68f, 0.5f}, 0.06f, {1.0f, 1.0f, 1.0f, 0.4f});
}

void Plus(IconCanvas& c) {
    c.Line({0.5f, 0.22f}, {0.5f, 0.78f}, 0.14f, {0.95f, 0.95f, 0.95f, 1.0f});
    c.Line({0.22f, 0.5f}, {0.78f, 0.5f}, 0.14f, {0.95f, 0.95f, 0.95f, 1.0f});
}

// The same bar as the horizontal one in Plus(), so the two pictures match side by side.
void Minus(IconCanvas& c) {
    c.Line({0.22f, 0.5f}, {0.78f, 0.5f}, 0.14f, {0.95f, 0.95f, 0.95f, 1.0f});
}

void Pause(IconCanvas& c) {
    // The bars span 0.27 to 0.43 and 0.57 to 0.73, evenly placed about the middle.
    for (const float left : {0.27f, 0.57f}) {
        c.Box({left, 0.24f}, {left + 0.16f, 0.76f}, 0.05f, {0.95f, 0.95f, 0.95f, 1.0f});
    }
}

void Sound(IconCanvas& c) {
    const vec4 white{0.95f, 0.95f, 0.95f, 1.0f};
    c.Polygon(
        {{0.16f, 0.40f}, {0.30f, 0.40f}, {0.50f, 0.22f}, {0.50f, 0.78f}, {0.30f, 0.60f}, {0.16f, 0.60f}},
        white);
    c.Ring({0.50f, 0.5f}, 0.16f, 0.04f, white);
    c.Ring({0.50f, 0.5f}, 0.28f, 0.04f, white);
    c.Box({0.36f, 0.1f}, {0.5f, 0.9f}, 0.0f, white);
}

void Stick(IconCanvas& c) {
    const vec4 white{0.95f, 0.95f, 0.95f, 1.0f};
    c.Ring({0.5f, 0.5f}, 0.36f, 0.04f, white);
    c.Circle({0.5f, 0.5f}, 0.14f, {0.85f, 0.88f, 1.0f, 0.9f});
    // The triangles point up, down, left and right. Their bases lie 0.37 from the centre, within
    // the ring's band of 0.34 to 0.38, so they appear to grow out of it.
    for (const auto& [tip, left, right] :
         {std::tuple{vec2{0.5f, 0.04f}, vec2{0.42f, 0.13f}, vec2{0.58f, 0.13f}},
          std::tuple{vec2{0.5f, 0.96f}, vec2{0.42f, 0.87f}, vec2{0.58f, 0.87f}},
          std::tuple{vec2{0.04f, 0.5f}, vec2{0.13f, 0.42f}, vec2{0.13f, 0.58f}},
          std::tuple{vec2{0.96f, 0.5f}, vec2{0.87f, 0.42f}, vec2{0.87f, 0.58f}}}) {
        c.Polygon({tip, left, right}, white);
    }
}

using engine::PictureId;

// Every picture id has its painter; a test holds the table complete.
const std::vector<std::pair<PictureId, Painter>>& Pictures() {
    // Built on the first call and unchanged afterwards, which is what lets Find() hand out
    // pointers into it. Painters that take colours are wrapped in lambdas to fit the
    // single-argument signature, so one shape can serve several ids.
    static const std::vector<std::pair<PictureId, Painter>> pictures = {
        {PictureId::HealthPotion,
         [](IconCanvas& c) {
             Bottle(c, {0.85f, 0.1f, 0.12f, 1.0f});
         }},
        {PictureId::ManaPotion,
         [](IconCanvas& c) {
             Bottle(c, {0.15f, 0.35f, 0.95f, 1.0f});
         }},
        {PictureId::ElementalRock,
         [](IconCanvas& c) {
             Rock(c, {0.55f, 0.25f, 0.12f, 1.0f}, {1.0f, 0.55f, 0.1f, 1.0f});
         }},
        {PictureId::SpectralRock,
         [](IconCanvas& c) {
             Rock(c, {0.32f, 0.25f, 0.5f, 1.0f}, {0.5f, 0.95f, 1.0f, 1.0f});
         }},
        {PictureId::LuminicGem,
         [](IconCanvas& c) {
             Gem(c, {1.0f, 0.85f, 0.2f, 1.0f});
         }},
        {PictureId::DeadEye, Eye},
        {PictureId::BonePart, Bone},
        {PictureId::SpectralFeather, Feather},
        {PictureId::Coin, Coin},
        {PictureId::Chest, Chest},
        {PictureId::Flask, Flask},
        {PictureId::Book, Book},
        {PictureId::Map, Map},
        {PictureId::Talent, Tree},
        {PictureId::Gear, Gear},
        {PictureId::Back, Arrow},
        {PictureId::Close, Cross},
        {PictureId::ShopClosed, Bag},
        {PictureId::ShopOpen, Cross},
        {PictureId::Cast, Spark},
        {PictureId::Heart,
         [](IconCanvas& c) {
             Heart(c, {0.85f, 0.1f, 0.15f, 1.0f});
         }},
        {PictureId::Shield, Shield},
        {PictureId::Skull, Skull},
        {PictureId::Lock, Lock},
        {PictureId::EmptySlot, Slot},
        {PictureId::Plus, Plus},
        {PictureId::Minus, Minus},
        {PictureId::Sound, Sound},
        {PictureId::Stick, Stick},
        {PictureId::Pause, Pause},
    };
    return pictures;
}

// A linear search in table order: if an id were listed twice, the first entry would win. The
// result points into the static table, so the caller must not delete it, and it is null for an id
// without an entry.
const Painter* Find(PictureId picture) {
    for (const auto& [id, painter] : Pictures()) {
        if (id == picture) {
            return &painter;
        }
    }
    return nullptr;
}

} // namespace

bool IconPainter::Knows(engine::PictureId picture) {
    return Find(picture) != nullptr;
}

// An id without a painter yields a fully transparent canvas of the requested size rather than an
// error; Knows() tells the two cases apart.
IconCanvas IconPainter::Paint(engine::PictureId picture, int size) {
    IconCanvas canvas(size);
    if (const Painter* painter = Find(picture)) {
        (*painter)(canvas);
    }
    return canvas;
}

} // namespace frontend
