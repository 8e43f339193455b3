#include "frontend/UiRenderer.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A font whose lines are 0.5 px wide a character per pixel of size and 1.2 px tall per pixel: a text of
// `length` characters in one line.
glm::ivec2 Line(int length, int pixels) {
    return {length * pixels / 2, pixels * 6 / 5};
}

struct FitCase {
    const char* what;
    float textSize;
    int length;
    float boxWidth;
    int expected;
};

// A 24-unit label at canvas scale 1 in a 40 px tall box: 24 px at 100 %.
TEST(TextFit, TheTextSizeGrowsALabelAsFarAsItsBoxHoldsAndNeverBelowItsSizeAt100) {
    const FitCase cases[] = {
        {"fits at 100 %", 1.0f, 10, 200.0f, 24},
        {"fits at 150 %", 1.5f, 10, 200.0f, 36},
        {"too wide at 150 %, fits nearer 100 %", 1.5f, 10, 140.0f, 28},
        {"too wide even at 100 %: its 100 % size", 1.5f, 20, 140.0f, 24},
        {"below 100 % the player's size stands", 0.85f, 20, 140.0f, 20},
    };
    for (const FitCase& c : cases) {
        platform::PlayerSettings settings;
        settings.interfaceScale = c.textSize;
        platform::Settings::Change(settings);
        const engine::Rect box{0.0f, 0.0f, c.boxWidth, 40.0f};
        const int length = c.length;
        const int pixels = frontend::UiRenderer::FittedPixels(24.0f, 1.0f, box,
                                                              [length](int at) { return Line(length, at); });
        EXPECT_EQ(pixels, c.expected) << c.what;
        if (c.length * c.expected / 2 <= static_cast<int>(c.boxWidth)) {
            EXPECT_TRUE(frontend::UiRenderer::Fits(Line(c.length, pixels), pixels, box)) << c.what;
        }
    }
    platform::Settings::Reset();
}

} // namespace
