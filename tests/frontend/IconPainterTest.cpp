#include "frontend/IconPainter.h"

#include <gtest/gtest.h>
#include <string>

namespace {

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

TEST(IconPainter, PicturesOfTheGameAreKnownAndDrawn) {
    for (const char* id : {"healthPotion", "manaPotion", "elementalRock", "spectralRock", "luminicGem",
                           "deadEye", "bonePart", "spectralFeather", "defaultCraftImage", "shopOpen",
                           "shopClose", "chest", "cast", "back", "settings"}) {
        EXPECT_TRUE(frontend::IconPainter::Knows(id)) << id;
        const glm::vec4 average = Average(frontend::IconPainter::Paint(id, 64));
        EXPECT_GT(average.a, 0.05f) << id << " covers some of its square";
        EXPECT_LT(average.a, 0.95f) << id << " is a shape, not a filled square";
    }
}

TEST(IconPainter, IdsAreMatchedLooselyAndTheLongestNameWins) {
    const struct {
        const char* id;
        const char* same;
    } cases[] = {
        {"icon_health_potion", "healthPotion"},
        {"Mana Potion", "manaPotion"},
        {"BTN-BACK", "back"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(frontend::IconPainter::Paint(item.id, 32).Pixels(),
                  frontend::IconPainter::Paint(item.same, 32).Pixels())
            << item.id;
    }
    EXPECT_FALSE(frontend::IconPainter::Knows("panelBackdrop"));
    EXPECT_FALSE(frontend::IconPainter::Knows(""));
}

TEST(IconPainter, HealthAndManaPotionsAreToldApartByColour) {
    const glm::vec4 health = Average(frontend::IconPainter::Paint("healthPotion", 64));
    const glm::vec4 mana = Average(frontend::IconPainter::Paint("manaPotion", 64));
    EXPECT_GT(health.r, health.b * 1.5f);
    EXPECT_GT(mana.b, mana.r * 1.5f);
}

} // namespace
