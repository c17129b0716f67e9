// The text form of doubles shared by saved values and on-screen amounts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/DoubleText.h"

namespace {

// Runs a table of doubles through DoubleText::Format and compares the exact text, then reads text
// back with DoubleText::Parse, whose result is empty when it refuses the input. The round trip
// links the two methods, and the remaining tests give Parse hand-written strings to mark the edge
// of what it accepts.
struct FormatCase {
    double value;
    const char* text;
};

// Turns each FormatCase in the list below into a test of its own.
class DoubleTextFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DoubleTextFormat, WritesTheGeneralFormWithFifteenDigits) {
    EXPECT_EQ(DoubleText::Format(GetParam().value), GetParam().text);
}

// Plain digits are used from 0.0001 up to just below 1e15, and an exponent of at least two digits
// outside that range. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, DoubleTextFormat,
    ::testing::Values(FormatCase{0.0, "0"}, FormatCase{-0.0, "0"}, FormatCase{-5.0, "-5"},
                      FormatCase{123.5, "123.5"}, FormatCase{0.001, "0.001"}, FormatCase{0.0001, "0.0001"},
                      FormatCase{0.00001, "1E-05"}, FormatCase{-0.000015, "-1.5E-05"},
                      FormatCase{1e20, "1E+20"}, FormatCase{1e100, "1E+100"}, FormatCase{1e-100, "1E-100"},
                      FormatCase{1234567890123456.0, "1.23456789012346E+15"},
                      FormatCase{999999999999999.0, "999999999999999"}, FormatCase{1e15, "1E+15"},
                      FormatCase{12345678901234.56, "12345678901234.6"}, FormatCase{99999999999999.99, "100000000000000"},
                      // rounding to 15 digits carries into the exponent
                      FormatCase{999999999999999.9, "1E+15"}, FormatCase{0.1 + 0.2, "0.3"},
                      FormatCase{1.0 / 3.0, "0.333333333333333"}, FormatCase{2.0 / 3.0 * 1e6, "666666.666666667"},
                      FormatCase{std::numeric_limits<double>::max(), "1.79769313486232E+308"},
                      FormatCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
                      FormatCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                      FormatCase{std::numeric_limits<double>::infinity(), "Infinity"},
                      FormatCase{-std::numeric_limits<double>::infinity(), "-Infinity"}));

TEST(DoubleTextParse, ReadsBackWhatFormatWrites) {
    // These values need at most 15 digits, so they return unchanged. One that needs more would
    // not: 0.1 + 0.2 is written as "0.3" and reads back as a different double.
    for (const double value : {0.0, -5.0, 123.5, 0.001, 1e-5, 1e20, 1.5e300, 987654321012345.0, -2.5e-7}) {
        const auto parsed = DoubleText::Parse(DoubleText::Format(value));
        ASSERT_TRUE(parsed.has_value()) << value;
        EXPECT_EQ(*parsed, value);
    }
    // NaN never equals itself, so it needs isnan.
    EXPECT_TRUE(std::isnan(*DoubleText::Parse("NaN")));
    EXPECT_EQ(*DoubleText::Parse("-Infinity"), -std::numeric_limits<double>::infinity());
}

TEST(DoubleTextParse, AcceptsOrdinaryForms) {
    // Spaces around the number and a leading plus are allowed.
    const std::pair<const char*, double> cases[] = {
        {"12", 12.0}, {"1e20", 1e20}, {"1E+20", 1e20}, {" 1.5 ", 1.5}, {"+3", 3.0}, {"-0.5", -0.5}, {".5", 0.5},
    };
    for (const auto& [text, value] : cases) {
        const auto parsed = DoubleText::Parse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
}

TEST(DoubleTextParse, RejectsAnythingElse) {
    // Spaces inside a number and commas are refused. "1e400" is too large for a double and is
    // rejected instead of becoming infinity.
    for (const char* text : {"", "   ", "abc", "1.5x", "1,5", "1 000", "0x10", "+-1", "+", "--1", "1e400", "1e"}) {
        EXPECT_FALSE(DoubleText::Parse(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
