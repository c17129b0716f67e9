// Lookups that give the value type's default for a missing key.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

#include "game/core/DictionaryExtension.h"

namespace {

// Asks an ordered map of pointers and an unordered map of numbers for one present and one absent
// key, expecting null or 0 for the absent one.
TEST(DictionaryExtensionTest, GivesTheStoredValueOrTheDefault) {
    int target = 4;
    const std::map<int, int*> pointers = {{1, &target}};
    EXPECT_EQ(DictionaryExtension::TryGet(pointers, 1), &target);
    EXPECT_EQ(DictionaryExtension::TryGet(pointers, 2), nullptr);
    // The failed lookup must not have added key 2.
    EXPECT_EQ(pointers.size(), 1u);

    const std::unordered_map<std::string, int> numbers = {{"a", 7}};
    EXPECT_EQ(DictionaryExtension::TryGet(numbers, "a"), 7);
    EXPECT_EQ(DictionaryExtension::TryGet(numbers, "b"), 0);
}

}  // namespace
