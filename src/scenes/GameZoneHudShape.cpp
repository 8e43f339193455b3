/*
 * Holds the places and font sizes of the run's interface for the three window shapes. Each
 * function builds its shape once, on the first call, and then returns the same object. Wide and
 * Tall list every field by position, in the order the struct declares them, so a field added or
 * moved there must be added or moved in both lists. Short starts as a copy of Wide and replaces
 * only what differs.
 */
#include "scenes/GameZoneHudShape.h"

#include "scenes/GameZoneTunables.h"

using GameZoneTunables::SafeX;
using GameZoneTunables::SafeY;

namespace {

constexpr glm::vec2 TopLeft{0.0f, 0.0f};
constexpr glm::vec2 Top{0.5f, 0.0f};
constexpr glm::vec2 TopRight{1.0f, 0.0f};
constexpr glm::vec2 BottomLeft{0.0f, 1.0f};
constexpr glm::vec2 Bottom{0.5f, 1.0f};
constexpr glm::vec2 BottomRight{1.0f, 1.0f};
constexpr glm::vec2 Centre{0.5f, 0.5f};
// Right and BottomEdge are the far edges of the 1280 by 720 canvas less the safe margin. Controls
// on those sides subtract their own size from them, because a place is given by its top left
// corner.
constexpr float Right = 1280.0f - SafeX;
constexpr float BottomEdge = 720.0f - SafeY;

// Upright the outer 3 % of a 2.2:1 canvas is about 90 units.
constexpr float TallTop = 100.0f;
// 620, which leaves the same 100 units free below as TallTop does above.
constexpr float TallBottomEdge = 720.0f - 100.0f;
constexpr float TallButton = 150.0f;
constexpr float TallGap = 16.0f;
constexpr float TallMove = 460.0f;
// Also sets the height of the action row above the stick: 620 - 60 - 420 - 50 = 90 is the row's
// bottom, and the 260 unit cast button then starts at 90 - 260 = -170. Negative heights are
// expected here, as a tall canvas reaches well beyond 720 units and these controls are anchored to
// its bottom.
constexpr float TallLook = 420.0f;
constexpr float TallCast = 260.0f;
constexpr float TallPotion = 180.0f;
// The cast button and the potions stand in a row over the look stick.
constexpr float TallActionBottom = TallBottomEdge - 60.0f - TallLook - 50.0f;

// `fromRight` is the free space between the button's right side and the safe edge. With 166 and a
// size of 150 the button spans Right - 316 to Right - 166, 16 units clear of the one in the
// corner.
UiPlace TallCorner(float fromRight, float size) {
    return UiPlace::Canvas(Right - fromRight - size, TallTop, size, size, TopRight);
}

} // namespace

const GameZoneHudShape& GameZoneHudShape::Wide() {
    // The top buttons are 64 wide and begin 216, 140 and 64 units from the right edge, which
    // leaves gaps of 12. The potion count covers the last 36 units of its 96 unit button, so
    // resizing the potions means moving the count too.
    static const GameZoneHudShape shape{
        {UiPlace::Canvas(SafeX, SafeY, 380.0f, 30.0f, TopLeft), 22.5f},
        {UiPlace::Canvas(SafeX, SafeY + 38.0f, 380.0f, 24.0f, TopLeft), 18.0f},
        UiPlace::Canvas(440.0f, SafeY, 400.0f, 18.0f, Top),
        {UiPlace::Canvas(440.0f, SafeY + 20.0f, 400.0f, 36.0f, Top), 30.0f},
        UiPlace::Canvas(440.0f, BottomEdge - 14.0f, 400.0f, 14.0f, Bottom),
        UiPlace::Canvas(Right - 216.0f, SafeY, 64.0f, 64.0f, TopRight),
        UiPlace::Canvas(Right - 140.0f, SafeY, 64.0f, 64.0f, TopRight),
        UiPlace::Canvas(Right - 64.0f, SafeY, 64.0f, 64.0f, TopRight),
        UiPlace::Canvas(Right - 360.0f, BottomEdge - 150.0f, 150.0f, 150.0f, BottomRight),
        UiPlace::Canvas(Right - 96.0f, 330.0f, 96.0f, 96.0f, BottomRight),
        UiPlace::Canvas(Right - 206.0f, 330.0f, 96.0f, 96.0f, BottomRight),
        {UiPlace::In(60.0f, 60.0f, 36.0f, 36.0f), 24.0f},
        UiPlace::Canvas(SafeX + 20.0f, BottomEdge - 240.0f, 240.0f, 240.0f, BottomLeft),
        UiPlace::Canvas(Right - 190.0f, BottomEdge - 190.0f, 190.0f, 190.0f, BottomRight),
        {UiPlace::Canvas(440.0f, 250.0f, 400.0f, 70.0f, Centre), 48.0f},
    };
    return shape;
}

const GameZoneHudShape& GameZoneHudShape::Tall() {
    // What remains beside the three top buttons: they and their gaps take 3 * 166 = 498 units, and
    // 20 more keep the bars clear of them.
    constexpr float barsWidth = Right - SafeX - 3.0f * (TallButton + TallGap) - 20.0f;
    static const GameZoneHudShape shape{
        {UiPlace::Canvas(SafeX, TallTop, barsWidth, 76.0f, TopLeft), 56.0f},
        {UiPlace::Canvas(SafeX, TallTop + 84.0f, barsWidth, 66.0f, TopLeft), 50.0f},
        UiPlace::Canvas(SafeX, TallTop + TallButton + 30.0f, Right - SafeX, 30.0f, Top),
        {UiPlace::Canvas(SafeX, TallTop + TallButton + 66.0f, Right - SafeX, 100.0f, Top), 80.0f},
        UiPlace::Canvas(140.0f, TallBottomEdge - 24.0f, 1000.0f, 24.0f, Bottom),
        TallCorner(2.0f * (TallButton + TallGap), TallButton),
        TallCorner(TallButton + TallGap, TallButton),
        TallCorner(0.0f, TallButton),
        UiPlace::Canvas(Right - TallCast, TallActionBottom - TallCast, TallCast, TallCast, BottomRight),
        UiPlace::Canvas(Right - TallCast - 40.0f - TallPotion, TallActionBottom - TallPotion, TallPotion,
                        TallPotion, BottomRight),
        UiPlace::Canvas(Right - TallCast - 70.0f - 2.0f * TallPotion, TallActionBottom - TallPotion,
                        TallPotion, TallPotion, BottomRight),
        {UiPlace::In(TallPotion - 70.0f, TallPotion - 70.0f, 70.0f, 70.0f), 56.0f},
        UiPlace::Canvas(SafeX, TallBottomEdge - 60.0f - TallMove, TallMove, TallMove, BottomLeft),
        UiPlace::Canvas(Right - TallLook, TallBottomEdge - 60.0f - TallLook, TallLook, TallLook, BottomRight),
        {UiPlace::Canvas(90.0f, 290.0f, 1100.0f, 140.0f, Centre), 90.0f},
    };
    return shape;
}

const GameZoneHudShape& GameZoneHudShape::Short() {
    // Run once by the static's initialization. Whatever is not assigned below, such as the sticks,
    // the clock and the potions, keeps its wide place, so a change to Wide reaches this shape too.
    static const GameZoneHudShape shape = [] {
        constexpr float top = 22.0f;
        constexpr float side = 88.0f;
        constexpr float gap = 12.0f;
        GameZoneHudShape built = Wide();
        // Bars tall enough for the smallest text.
        built.health = {UiPlace::Canvas(SafeX, top, 380.0f, 40.0f, TopLeft), 28.0f};
        built.mana = {UiPlace::Canvas(SafeX, top + 46.0f, 380.0f, 34.0f, TopLeft), 25.0f};
        // The row is laid from the right edge inwards: back, exit, pause, each 88 + 12 = 100 units
        // further left than the one before.
        built.back = UiPlace::Canvas(Right - side, top, side, side, TopRight);
        built.exit = UiPlace::Canvas(Right - 2.0f * side - gap, top, side, side, TopRight);
        built.pause = UiPlace::Canvas(Right - 3.0f * side - 2.0f * gap, top, side, side, TopRight);
        return built;
    }();
    return shape;
}
