// What an imported save may hold: the keys the game stores, each of its kind and in its range.
#include <gtest/gtest.h>

#include "game/core/SaveSchema.h"

namespace {

using Entry = engine::KeyValueStore::Entry;

// An entry with the verdict expected for it. The C++ type of the value selects the stored kind, so
// 1, 1.0f and a std::string under one key are three different cases.
struct Case {
    Entry entry;
    bool accepted;
};

TEST(SaveSchemaTest, KnownKeysOfTheRightKindInRange) {
    // The limits are given by hand, so the border rows hold whatever the real catalogues contain:
    // weapon level 40 passes and 41 fails, stage 10 passes and 11 fails.
    SaveSchema::Limits limits;
    limits.highestWeaponLevel = 40;
    limits.lastStage = 10;
    // Kind, key spelling and range are each enough to refuse an entry. Coins as the int 5 fail
    // because they are kept as text, and "01/05/2026" fails because date keys have no leading
    // zeros. AutoMergeTime of -1 is refused here although DataManager reads it back.
    const Case cases[] = {
        {{"Coin", std::string("1E+20")}, true},
        {{"Coin", std::string("-1")}, false},
        {{"Coin", std::string("lots")}, false},
        {{"Coin", 5}, false},
        {{"AllCoins", std::string("123.5")}, true},
        {{"GameTime", std::string("-3")}, true},
        {{"GameTime", std::string("NaN")}, false},
        {{"Diamond", 0}, true},
        {{"Diamond", -1}, false},
        {{"Diamond", 1.0f}, false},
        {{"CurrentMaxItemLevel", 40}, true},
        {{"CurrentMaxItemLevel", 41}, false},
        {{"CurrentMaxItemLevel", 0}, false},
        {{"GridItem0", 0}, true},
        {{"GridItem11", 40}, true},
        {{"GridItem11", 41}, false},
        {{"GridItem01", 1}, false},  // not a key the game writes
        {{"GridItem", 1}, false},
        {{"GridItem-1", 1}, false},
        {{"EquipGridIndex", -1}, true},
        {{"EquipGridIndex", -2}, false},
        {{"ShopItem7", 3}, true},
        {{"WeaponCount12", -3}, false},
        {{"StageLevel", 10}, true},
        {{"StageLevel", 11}, false},
        {{"CurrentStageLevel", 0}, false},
        {{"PerSecondEarnMulti", 0}, false},
        {{"AutoMergeTime", 174.0f}, true},
        {{"AutoMergeTime", -1.0f}, false},
        {{"EarnMultiTime", 3}, false},
        {{"MergeTutorComplete", std::string("True")}, true},
        {{"SoundOn", std::string("yes")}, false},
        {{"StageGotTips3", std::string("False")}, true},
        {{"StageGotCoins3", 1}, false},
        {{"QuilityLevel", std::string("Best")}, true},
        {{"QuilityLevel", std::string("Ultra")}, false},
        {{"12/24/2026", 4}, true},
        {{"1/5/2026", 0}, true},
        {{"01/05/2026", 0}, false},
        {{"13/5/2026", 0}, false},
        {{"12/24/2026", -1}, false},
        {{"IniteScreenWidth", 1080}, true},
        {{"IniteScreenWidth", 0}, false},
        {{"LoadGameDate", std::string("12/24/2026")}, true},
        {{"Cheat", 1}, false},
        {{"", 1}, false},
    };
    for (const Case& c : cases) {
        const auto problem = SaveSchema::Check(c.entry, limits);
        // Check returns a message for a refused entry and nothing for an accepted one; the message
        // is printed so that a failing row shows which rule decided.
        EXPECT_EQ(!problem.has_value(), c.accepted) << c.entry.key << ": " << problem.value_or("accepted");
    }
}

TEST(SaveSchemaTest, MessagesSayWhatIsWrong) {
    // Default limits stand for catalogues that are not loaded; key, kind and fixed ranges are
    // checked all the same.
    const SaveSchema::Limits none;
    EXPECT_EQ(SaveSchema::Check({"Cheat", 1}, none), "not a key the game stores");
    // The kind is judged before the value: "5" would be in range as a number, but it is refused as
    // text.
    EXPECT_EQ(SaveSchema::Check({"Diamond", std::string("5")}, none), "holds a string, the game stores an int there");
    EXPECT_EQ(SaveSchema::Check({"Diamond", -1}, none), "the value -1 is outside 0 to the int limit");
    // Without the catalogues their limits are not checked.
    EXPECT_FALSE(SaveSchema::Check({"StageLevel", 500}, none).has_value());
}

}  // namespace
