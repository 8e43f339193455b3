/*
 * Checks when a buzz reaches the output, when it counts, and that its strength is held between 0
 * and 1.
 */
#include "engine/Haptics.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Buzz {
    float seconds;
    float strength;
};

TEST(Haptics, TheSettingSilencesBuzzesAndStrengthStaysInRange) {
    std::vector<Buzz> buzzes;
    engine::Haptics::SetOutput([&buzzes](float seconds, float strength) {
        buzzes.push_back({seconds, strength});
    });
    // Other tests may have buzzed in this process, so the difference is checked: the first,
    // fifth-line and last buzzes count, which makes 3.
    const long before = engine::Haptics::Count();
    engine::Haptics::Vibrate(0.05f, 3.0f);
    engine::Haptics::Vibrate(0.0f);
    engine::Haptics::SetEnabled(false);
    engine::Haptics::Vibrate(0.2f, 0.5f);
    engine::Haptics::SetEnabled(true);
    engine::Haptics::Vibrate(0.1f, -1.0f);
    // The lambda refers to a local, so it must go before the test ends.
    engine::Haptics::SetOutput(nullptr);
    engine::Haptics::Vibrate(0.1f);
    ASSERT_EQ(buzzes.size(), 2u) << "no zero-length buzz, none while switched off";
    EXPECT_FLOAT_EQ(buzzes[0].strength, 1.0f);
    EXPECT_FLOAT_EQ(buzzes[1].strength, 0.0f);
    EXPECT_EQ(engine::Haptics::Count() - before, 3) << "without a device a buzz still counts";
}

} // namespace
