/*
 * Pins down the list and map used by the model, including the bookkeeping they expose: Capacity
 * and Version for the list, HashSize and Version for the map. These numbers have to follow the
 * platform's own collections step by step, so a change in growth or counting is a change in
 * behaviour even if the contents stay right. Bad indexes, missing keys and duplicates must raise
 * errors, with messages that say what was asked for.
 */
#include "model/HashPrimes.h"
#include "model/List.h"
#include "model/Map.h"
#include "model/TalentsTypes.h"
#include "model/ZoneTypes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Assets::Scriptts::Models {
namespace {

TEST(ListTest, CapacityStartsAtZeroThenFourThenDoublesAndVersionCountsAdds) {
    struct Case {
        int count;
        int capacity;
    };
    // 18 talents end at 32 and 10 inventory rows at 16, as the platform's own files show.
    const Case cases[] = {{0, 0},  {1, 4},   {4, 4},   {5, 8},   {8, 8},
                          {9, 16}, {10, 16}, {17, 32}, {18, 32}, {33, 64}};
    for (const auto& c : cases) {
        List<int> list;
        // Capacity changes only when an add finds the list full: the fourth item still fits into
        // 4, the fifth makes it 8, and the thirty-third takes it from 32 to 64.
        for (int i = 0; i < c.count; ++i) {
            list.Add(i);
        }
        EXPECT_EQ(list.Capacity, c.capacity) << "count " << c.count;
        EXPECT_EQ(list.Version, c.count) << "count " << c.count;
        EXPECT_EQ(list.Count(), c.count);
    }
}

TEST(ListTest, KeepsOrderAndRejectsBadIndexWithAMessage) {
    List<std::string> list;
    list.Add("a");
    list.Add("b");
    std::string joined;
    for (const auto& s : list) {
        joined += s;
    }
    EXPECT_EQ(joined, "ab");
    EXPECT_EQ(list[1], "b");
    try {
        (void)list[2];
        FAIL() << "no error";
    } catch (const LookupError& e) {
        EXPECT_STREQ(e.what(), "list index 2 out of range (count 2)");
    }
    // A negative index is refused like one past the end.
    EXPECT_THROW((void)list[-1], LookupError);
}

TEST(MapTest, HashSizeAndVersionGrowAsThePlatformsMap) {
    // Entries added -> bucket count, as read off the platform's serializer.
    const int expectedHashSize[] = {0, 3, 3, 3, 7, 7, 7, 7, 17, 17, 17, 17, 17};
    // The bucket count grows when an entry no longer fits: three entries fill 3 buckets, the
    // fourth moves to 7, the eighth to 17.
    for (int count = 0; count <= 12; ++count) {
        Map<int, int> map;
        for (int i = 0; i < count; ++i) {
            map.Add(i, i);
        }
        EXPECT_EQ(map.HashSize, expectedHashSize[count]) << count << " entries";
        EXPECT_EQ(map.Version, count);
    }
}

TEST(MapTest, GrowsThroughThePrimeTableAndBeyond) {
    Map<int, int> map;
    int lastSize = 0;
    std::vector<int> sizes;
    for (int i = 0; i < 2000; ++i) {
        map.Add(i, i);
        // Records a size only when it changes. Each one is a prime above twice the last, such as 3
        // to 7, 7 to 17 and 17 to 37.
        if (map.HashSize != lastSize) {
            sizes.push_back(map.HashSize);
            lastSize = map.HashSize;
        }
    }
    EXPECT_EQ(sizes, (std::vector<int>{3, 7, 17, 37, 89, 197, 431, 919, 1931, 4049}));
    // Past the table: odd primes, skipping those one more than a multiple of 101.
    EXPECT_EQ(HashPrimeAtLeast(7199369), 7199369);
    const int beyond = HashPrimeAtLeast(7199370);
    EXPECT_GT(beyond, 7199369);
    EXPECT_NE((beyond - 1) % 101, 0);
    // Trial division up to the square root proves the number prime; a composite would have a
    // divisor in that range.
    for (int d = 2; d * d <= beyond; ++d) {
        ASSERT_NE(beyond % d, 0) << beyond << " divisible by " << d;
    }
}

TEST(MapTest, SetReplacesInPlaceAndCountsAsAChange) {
    Map<ZoneTypes, int> map;
    map.Add(ZoneTypes::CriptSkeletons, 0);
    map.Add(ZoneTypes::CriptBeasts, 0);
    // Two adds and one replacement make Version 3, while the count stays 2.
    map.Set(ZoneTypes::CriptSkeletons, map.At(ZoneTypes::CriptSkeletons) + 1);
    EXPECT_EQ(map.At(ZoneTypes::CriptSkeletons), 1);
    EXPECT_EQ(map.Version, 3);
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map.begin()->first, ZoneTypes::CriptSkeletons) << "insertion order kept";
    // Set on a missing key inserts it, so both the count and Version go up by one.
    map.Set(ZoneTypes::Cript6, 4);
    EXPECT_EQ(map.Count(), 3);
    EXPECT_EQ(map.Version, 4);
}

TEST(MapTest, DuplicateAddAndMissingKeyAreErrorsThatNameTheKey) {
    Map<TalentsTypes, int> map;
    map.Add(TalentsTypes::Blessed, 1);
    // The failed add must leave the map untouched: the old value 1 and Version 1 remain.
    EXPECT_THROW(map.Add(TalentsTypes::Blessed, 2), std::invalid_argument);
    EXPECT_EQ(map.At(TalentsTypes::Blessed), 1);
    EXPECT_EQ(map.Version, 1);
    try {
        (void)map.At(TalentsTypes::MasterOfLife);
        FAIL() << "no error";
    } catch (const LookupError& e) {
        EXPECT_STREQ(e.what(), "no map entry for key MasterOfLife");
    }
    // An empty map has a HashSize of 0, so lookups must also work with no buckets at all.
    Map<std::string, int> strings;
    EXPECT_FALSE(strings.ContainsKey("PlayerLevel"));
    EXPECT_THROW((void)strings.At("PlayerLevel"), LookupError);
}

} // namespace
} // namespace Assets::Scriptts::Models
