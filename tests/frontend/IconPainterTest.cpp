/*
 * Paints every picture id and checks the pixels: each icon covers a sensible part of its square,
 * no two look alike apart from one intended pair, and the two potions differ in colour. The
 * comparisons use whole pixel buffers or the alpha-weighted average of the canvas.
 */
#include "frontend/IconPainter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Colours are weighted by alpha so that transparent pixels add nothing. One opaque red pixel among
// three transparent ones gives (0.25, 0, 0, 0.25), which makes the alpha the covered share of the
// square.
glm::vec4 Average(const frontend::IconCanvas& canvas) {
    glm::vec4 sum{0.0f};
    const auto& pixels = canvas.Pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const float alpha = pixels[i + 3] / 255.0f;
        sum += glm::vec4(pixels[i] / 255.0f * alpha, pixels[i + 1] / 255.0f * alpha,
                         pixels[i + 2] / 255.0f * alpha, alpha);
    }
    return sum / static_cast<float>(pixels.size() / 4);
}

using engine::PictureId;

// Every id after None, in the enumeration's order; the last one closes the range.
constexpr int FirstPicture = static_cast<int>(PictureId::HealthPotion);
// A picture added behind this one is not tested until the constant moves to it.
constexpr int LastPicture = static_cast<int>(PictureId::Pause);

TEST(IconPainter, EveryPictureIdHasAShapeOfItsOwn) {
    std::vector<std::vector<std::uint8_t>> seen;
    for (int value = FirstPicture; value <= LastPicture; ++value) {
        const auto id = static_cast<PictureId>(value);
        EXPECT_TRUE(frontend::IconPainter::Knows(id)) << value;
        const frontend::IconCanvas canvas = frontend::IconPainter::Paint(id, 64);
        const glm::vec4 average = Average(canvas);
        EXPECT_GT(average.a, 0.05f) << value << " covers some of its square";
        EXPECT_LT(average.a, 0.95f) << value << " is a shape, not a filled square";
        seen.push_back(canvas.Pixels());
    }
    // The open shop's picture is the close cross, on purpose; every other pair differs.
    const auto index = [](PictureId id) {
        // Pictures were stored in id order from FirstPicture on, so the distance from it is the
        // position in the list. This needs ids without gaps.
        return static_cast<std::size_t>(static_cast<int>(id) - FirstPicture);
    };
    EXPECT_EQ(seen[index(PictureId::ShopOpen)], seen[index(PictureId::Close)]);
    for (std::size_t a = 0; a < seen.size(); ++a) {
        for (std::size_t b = a + 1; b < seen.size(); ++b) {
            // As b is always greater than a, the exempt pair comes up once, as (Close, ShopOpen).
            // This relies on Close standing before ShopOpen in the enumeration.
            if (a != index(PictureId::Close) || b != index(PictureId::ShopOpen)) {
                EXPECT_NE(seen[a], seen[b]) << a + FirstPicture << " and " << b + FirstPicture;
            }
        }
    }
    EXPECT_FALSE(frontend::IconPainter::Knows(PictureId::None));
    EXPECT_EQ(Average(frontend::IconPainter::Paint(PictureId::None, 32)).a, 0.0f);
}

TEST(IconPainter, HealthAndManaPotionsAreToldApartByColour) {
    const glm::vec4 health = Average(frontend::IconPainter::Paint(PictureId::HealthPotion, 64));
    const glm::vec4 mana = Average(frontend::IconPainter::Paint(PictureId::ManaPotion, 64));
    // Both channels carry the same alpha weights, so the ratio doesn't depend on how much of the
    // square the potion fills.
    EXPECT_GT(health.r, health.b * 1.5f);
    EXPECT_GT(mana.b, mana.r * 1.5f);
}

} // namespace
