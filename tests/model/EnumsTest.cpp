/*
 * Checks that the model's enums convert to text and back, and that chosen members keep fixed
 * numeric values. The first test walks a whole value range per enum through ToString and TryParse,
 * so a member added inside or removed from a range shows up there. The second pins single names to
 * numbers, which the round trip alone would not notice if two members swapped values.
 */
#include "model/Culture.h"
#include "model/Dictionary.h"
#include "model/ItemTypes.h"
#include "model/MonsterTypes.h"
#include "model/TalentsTypes.h"
#include "model/ZoneTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Assets::Scriptts::Models {
namespace {

// Walks the range, both ends included. A value listed in gaps must print as its bare number, and
// that number must not parse back. The ASSERT leaves just this helper, so the caller still goes on
// to the next enum.
template <class E> void ExpectRoundTrip(int first, int last, std::set<int> gaps = {}) {
    for (int v = first; v <= last; ++v) {
        const auto value = static_cast<E>(v);
        const std::string name = ToString(value);
        E parsed{};
        if (gaps.count(v)) {
            EXPECT_EQ(name, std::to_string(v)) << "gap " << v << " has no name";
            EXPECT_FALSE(TryParse(name, parsed));
            continue;
        }
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, value) << name;
    }
}

TEST(EnumsTest, EveryMemberHasANameThatParsesBack) {
    ExpectRoundTrip<Culture>(0, 1);
    ExpectRoundTrip<ItemTypes>(0, 9);
    ExpectRoundTrip<ZoneTypes>(0, 6);
    ExpectRoundTrip<TalentsTypes>(1, 18);
    ExpectRoundTrip<MonsterTypes>(0, 6);
    ExpectRoundTrip<Dictionary>(0, 100, {67, 71, 72, 73});
}

TEST(EnumsTest, ValuesAreTheStoredOnes) {
    struct Case {
        std::string name;
        int value;
        int parsed;
    };
    // The argument e serves to pick the TryParse overload. A failed parse gives -1, which equals
    // no expected value in the table.
    auto parse = [](auto e, const std::string& n) { return TryParse(n, e) ? static_cast<int>(e) : -1; };
    const Case cases[] = {
        {"English", 1, parse(Culture{}, "English")},
        {"TalentPoint", 9, parse(ItemTypes{}, "TalentPoint")},
        {"Cript6", 6, parse(ZoneTypes{}, "Cript6")},
        {"PowerGrowth", 1, parse(TalentsTypes{}, "PowerGrowth")},
        {"MasterAlchemist", 18, parse(TalentsTypes{}, "MasterAlchemist")},
        {"Dragonide", 6, parse(MonsterTypes{}, "Dragonide")},
        {"ShopMenuHealthPotions", 68, parse(Dictionary{}, "ShopMenuHealthPotions")},
        {"ZoneName0", 74, parse(Dictionary{}, "ZoneName0")},
        {"OthersNoMana", 100, parse(Dictionary{}, "OthersNoMana")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.parsed, c.value) << c.name;
    }
    TalentsTypes untouched = TalentsTypes::Blessed;
    EXPECT_FALSE(TryParse("None", untouched));
    EXPECT_EQ(untouched, TalentsTypes::Blessed);
    EXPECT_EQ(ToString(static_cast<TalentsTypes>(0)), "0") << "no talent has value 0";
}

} // namespace
} // namespace Assets::Scriptts::Models
