/*
 * Compares the text NumberFormat produces for floats and integers with fixed strings. A table
 * covers the float format with a point as separator, and single tests cover a given separator, the
 * locale's own and the integer extremes.
 */
#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::NumberFormat;

struct FloatCase {
    float value;
    const char* text;
};

class NumberFormatFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(NumberFormatFloat, WritesTheGeneralFormatWithSevenDigits) {
    EXPECT_EQ(NumberFormat::Float(GetParam().value, "."), GetParam().text);
}

// Seven significant digits are kept and trailing zeros dropped. 1234567 fits and stays plain,
// while 12345678 turns into 1.234568E+07; at the small end 0.0001 is plain and 1e-05 is not.
// 9999999.5f is already 10000000 once stored as a float, hence 1E+07. Negative zero loses its
// sign.
INSTANTIATE_TEST_SUITE_P(Table, NumberFormatFloat,
                         testing::Values(FloatCase{150.0f, "150"}, FloatCase{149.98333f, "149.9833"},
                                         FloatCase{0.5f, "0.5"}, FloatCase{1e-05f, "1E-05"},
                                         FloatCase{12345678.0f, "1.234568E+07"},
                                         FloatCase{1234567.0f, "1234567"}, FloatCase{0.0001f, "0.0001"},
                                         FloatCase{-2.25f, "-2.25"}, FloatCase{0.0f, "0"},
                                         FloatCase{-0.0f, "0"}, FloatCase{1.5e-10f, "1.5E-10"},
                                         FloatCase{3.4028235e38f, "3.402823E+38"}, FloatCase{0.1f, "0.1"},
                                         FloatCase{99.99999f, "99.99999"}, FloatCase{9999999.5f, "1E+07"},
                                         FloatCase{std::numeric_limits<float>::infinity(), "Infinity"},
                                         FloatCase{-std::numeric_limits<float>::infinity(), "-Infinity"},
                                         FloatCase{std::nanf(""), "NaN"}));

TEST(NumberFormat, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(NumberFormat::Float(149.98333f, ","), "149,9833");
    // The separator also applies to the mantissa in exponent form; 150 below has no fraction, so
    // none appears.
    EXPECT_EQ(NumberFormat::Float(1.5e-10f, ","), "1,5E-10");
    EXPECT_EQ(NumberFormat::Float(150.0f, ","), "150");
}

TEST(NumberFormat, TakesTheSeparatorOfTheCurrentLocale) {
    // Only the C locales exist on the build machines; they use a point.
    EXPECT_EQ(NumberFormat::Float(0.5f), "0.5");
}

TEST(NumberFormat, WritesIntegersInDecimal) {
    EXPECT_EQ(NumberFormat::Integer(0), "0");
    EXPECT_EQ(NumberFormat::Integer(-250), "-250");
    EXPECT_EQ(NumberFormat::Integer(2147483647), "2147483647");
    // The lowest 64-bit value has no positive counterpart in its type, so a formatter that negates
    // first would overflow here.
    EXPECT_EQ(NumberFormat::Integer(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

} // namespace
