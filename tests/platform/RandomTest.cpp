/*
 * Checks the static Random facade: the bounds of its integer and real draws, that a seed fixes the
 * sequence, and that a swapped-in source answers later draws. The source is shared state, so a
 * test that relies on a sequence seeds first, and the one that swaps the source puts the old one
 * back.
 */
#include "platform/Random.h"
#include "platform/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <set>

using platform::Random;

TEST(Random, IntegerRangeExcludesUpperBound) {
    Random::Seed(7);
    std::set<int> seen;
    // 5000 draws over 99 values make a missing value practically impossible.
    for (int i = 0; i < 5000; ++i) {
        seen.insert(Random::Range(1, 100));
    }
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 99);
    EXPECT_EQ(seen.size(), 99u);
}

TEST(Random, EmptyIntegerRangeGivesItsLowerBound) {
    EXPECT_EQ(Random::Range(1, 1), 1);
    EXPECT_EQ(Random::Range(1, 0), 1);
    EXPECT_EQ(Random::Range(0, 0), 0);
}

TEST(Random, RealRangeStaysWithinBothEnds) {
    Random::Seed(3);
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(1.0f, 100.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 100.0f);
        const float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST(Random, SameSeedReplaysTheSameDraws) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(Random::Range(0, 1000));
    }
    Random::Seed(42);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(Random::Range(0, 1000), first[i]);
    }
}

TEST(Random, ScriptedSourceReplaysQueuedValuesThenFallsBack) {
    auto scripted = std::make_shared<platform::ScriptedRandomSource>();
    scripted->QueueInt(99);
    scripted->QueueFloat(1.0f);
    auto previous = Random::SetSource(scripted);
    EXPECT_EQ(Random::Range(1, 100), 99);
    EXPECT_EQ(Random::Range(1.0f, 100.0f), 1.0f);
    // Both queued values are spent here, and 5 is the only integer in 5 to 6 exclusive.
    const int fallback = Random::Range(5, 6);
    EXPECT_EQ(fallback, 5);
    Random::SetSource(previous);
}
