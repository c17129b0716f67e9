// Short texts of big amounts with the game's own unit table.
#include <gtest/gtest.h>

#include <limits>

#include "engine/resources/Resources.h"
#include "game/core/Helper.h"

namespace {

// Checks the short text of amounts through both forms of Helper::DoubleConvertToString, then the
// caching of the unit table behind them. The suite setup points the resource root at the game's
// assets and drops any table already held in Helper::unitDatas, so the first conversion loads the
// game's own table and later ones share it.
class HelperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        Helper::unitDatas.reset();
    }
};

struct AmountCase {
    double data;
    int digits;  // -1: the one-argument form
    const char* text;
};

// Inherits the suite setup. HelperTest is already a gtest fixture, so just the parameter interface
// is added.
class DoubleConvertToString : public HelperTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(DoubleConvertToString, GivesTheShortForm) {
    const AmountCase& c = GetParam();
    const std::string text =
        c.digits < 0 ? Helper::DoubleConvertToString(c.data) : Helper::DoubleConvertToString(c.data, c.digits);
    EXPECT_EQ(text, c.text);
}

// The unit is chosen before rounding, so 999999 becomes 999.999 and then "1000K", not "1M". Ties
// go to the even digit: 2.5 gives 2 and 3.5 gives 4. Units start above 1000, and negative amounts
// don't get one. The last unit, "bz", is 1e168, so 2e171 shows as 2000 of them.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DoubleConvertToString,
    ::testing::Values(AmountCase{999.5, 0, "1000"}, AmountCase{1000, 0, "1000"}, AmountCase{1234, 1, "1.2K"},
                      AmountCase{2000, 1, "2K"}, AmountCase{999999, 1, "1000K"}, AmountCase{1.5e6, 1, "1.5M"},
                      AmountCase{0.5, 0, "0"}, AmountCase{-5000, 0, "-5000"}, AmountCase{-1e9, 1, "-1000000000"},
                      AmountCase{2.5, 0, "2"}, AmountCase{3.5, 0, "4"}, AmountCase{1150, 1, "1.2K"},
                      AmountCase{1250, 1, "1.2K"}, AmountCase{1234.5678, 2, "1.23K"}, AmountCase{7e12, 1, "7T"},
                      AmountCase{2.5e15, 1, "2.5aa"}, AmountCase{-0.4, 0, "0"},
                      // one-argument form: whole numbers up to 1000, one decimal above
                      AmountCase{1000, -1, "1000"}, AmountCase{1000.0001, -1, "1K"}, AmountCase{999.5, -1, "1000"},
                      AmountCase{123456789, -1, "123.5M"},
                      // the last unit of the table, then beyond it
                      AmountCase{1.5e168, 1, "1.5bz"}, AmountCase{2e171, 1, "2000bz"},
                      AmountCase{1e174, 1, "1000000bz"}, AmountCase{std::numeric_limits<double>::max(), 0,
                                                                     "1.79769313486232E+140bz"},
                      AmountCase{std::numeric_limits<double>::quiet_NaN(), -1, "NaN"},
                      AmountCase{std::numeric_limits<double>::infinity(), -1, "Infinity"},
                      AmountCase{-std::numeric_limits<double>::infinity(), 0, "-Infinity"}));

TEST_F(HelperTest, KeepsTheTableLoadedOnFirstUse) {
    Helper::DoubleConvertToString(1.0);
    ASSERT_TRUE(Helper::unitDatas);
    const auto first = Helper::unitDatas;
    // 5e9 falls under another unit than 1.0, yet it must be served from the table already loaded.
    Helper::DoubleConvertToString(5e9);
    EXPECT_EQ(Helper::unitDatas, first);
    ASSERT_EQ(first->units.size(), 57u);
    EXPECT_EQ(first->units[2], "M");
}

}  // namespace
