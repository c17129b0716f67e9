// The list's in-place exchange that brings met rows to the front.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/achieve/AchievePanel.h"

namespace {

// Rows written as letters: upper case = met, lower case = unmet.
std::string Sorted(std::string rows) {
    std::vector<char> list(rows.begin(), rows.end());
    AchievePanel::ExchangeMetToFront(list, [](char row) { return row >= 'A' && row <= 'Z'; });
    return {list.begin(), list.end()};
}

TEST(AchieveSortTest, MetRowsComeFirstByExchangeNotByStableSort) {
    struct Case {
        const char* rows;
        const char* sorted;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"a", "a"},
        {"A", "A"},
        {"abC", "Cba"},      // only the last met: rows 0 and 2 exchange
        {"AbC", "ACb"},      // met, unmet, met -> met, met, unmet
        {"abCD", "DCba"},    // exchanges from the back reverse the met rows
        {"ABC", "ABC"},
        {"abc", "abc"},
        {"aBcDe", "DBcae"},  // the scan stops where its two ends meet
        {"AbcdEF", "AFEdcb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sorted(c.rows), c.sorted) << c.rows;
    }
}

}  // namespace
