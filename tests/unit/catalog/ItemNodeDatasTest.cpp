// The weapon catalogue: prices, sale prices, income and diamond rewards, worked out in single
// precision exactly as the economy defines them, and the checks on the catalogue file.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "CatalogFixture.h"
#include "game/merge/ItemNodeData.h"
#include "game/merge/ItemNodeDatas.h"

using catalogtest::FailingField;
using nlohmann::json;

namespace {

// A catalogue of levels 0 to 10 with the game's numbers on rows 1 and 2.
json CatalogJson() {
    json rows = json::array();
    for (int level = 0; level <= 10; ++level) {
        rows.push_back({{"level", level}, {"itemName", level == 0 ? "" : "Gun " + std::to_string(level)}});
    }
    // An explicit null picture must load just like a missing one.
    rows[0]["itemImage"] = nullptr;
    rows[1].update({{"earnPerSec", 1}, {"basePrice", 100}, {"buyMulti", 1.07}});
    // Rows 3 to 10 carry no prices of their own: theirs grow from row 2, so level 5 starts at 250
    // * 3.13^3.
    rows[2].update({{"basePrice", 250}, {"buyMulti", 1.15}});
    return {{"itemDatas", rows}};
}

// A power the way the catalogue takes it: in single precision, widened afterwards.
double FloatPow(float base, int exponent) { return static_cast<double>(std::pow(base, static_cast<float>(exponent))); }

class ItemNodeDatasTest : public catalogtest::CatalogFixture {
protected:
    // Built with the fixture object, before SetUp empties the store. Prices depend on saved values
    // at the time of the call, so each test sets those afterwards.
    ItemNodeDatas catalog = ItemNodeDatas::FromJson(CatalogJson(), "Config/ItemNodeDatas.json");
};

TEST_F(ItemNodeDatasTest, LevelsBelowOneAreNeverAffordableAndEarnNothingUsable) {
    // Level 0 is the empty cell and -1 lies off the list. Both answer with an extreme double,
    // because a zero price would read as a free weapon.
    for (const int level : {0, -1}) {
        EXPECT_EQ(catalog.GetItemPrice(level), DBL_MAX);
        EXPECT_EQ(catalog.GetItemBasePrice(level), DBL_MAX);
        EXPECT_EQ(catalog.GetItemPerEarn(level), -DBL_MAX);
    }
}

TEST_F(ItemNodeDatasTest, TheBestLevelAndTheThreeBelowItCostDiamonds) {
    // The saved best level decides which levels cost diamonds, so it must be set before a price is
    // asked for. With 10 as the best, levels 7 to 10 cost diamonds and 1 to 6 cost coins.
    DataManager::SetCurrentMaxItemLevel(10);
    EXPECT_EQ(catalog.GetItemPrice(1), 100.0);
    // Level 2 has exponent 0 and costs exactly 250; each level above multiplies by 3.13.
    for (int level = 2; level <= 6; ++level) {
        EXPECT_EQ(catalog.GetItemPrice(level), 250.0 * FloatPow(3.13f, level - 2)) << "level " << level;
    }
    // Diamond prices follow 20 * level + 40, so level 7 gives 140 + 40 = 180.
    EXPECT_EQ(catalog.GetItemPrice(7), 180.0);
    EXPECT_EQ(catalog.GetItemPrice(8), 200.0);
    EXPECT_EQ(catalog.GetItemPrice(9), 220.0);
    EXPECT_EQ(catalog.GetItemPrice(10), 240.0);
}

TEST_F(ItemNodeDatasTest, WithAFewLevelsOnlyLevelOneHasACoinPrice) {
    // With 4 as the best level the diamond band reaches down to level 1, yet level 1 keeps its
    // coin price.
    DataManager::SetCurrentMaxItemLevel(4);
    DataManager::SaveShopItemBuyCount(1, 2);
    EXPECT_EQ(catalog.GetItemPrice(1), 100.0 * FloatPow(1.07f, 2));
    // The literal checks the result independently: the line above would still pass if FloatPow and
    // the catalogue were wrong in the same way. Worked in double the price would be 114.49.
    EXPECT_EQ(catalog.GetItemPrice(1), 114.49000835418701);
    for (int level = 2; level <= 4; ++level) {
        // GetItemPrice returns the diamond amount as a double without saying which currency it is;
        // level 2 gives 80 from both methods.
        EXPECT_EQ(catalog.GetItemPrice(level), 20.0 * level + 40.0) << "level " << level;
        EXPECT_EQ(catalog.GetItemDiamondPrice(level), 20 * level + 40);
    }
}

TEST_F(ItemNodeDatasTest, PurchasesRaiseThePriceButNotTheSalePrice) {
    DataManager::SetCurrentMaxItemLevel(10);
    // The store starts empty, so three single purchases bring the count, and with it the exponent
    // of 1.15, to 3.
    for (int i = 0; i < 3; ++i) {
        DataManager::AddShopItemBuyCount(5);
    }
    // Each power is rounded to float and widened on its own before the products are taken in
    // double. Another order of rounding would change the last digits that the literal below pins.
    EXPECT_EQ(catalog.GetItemPrice(5), 250.0 * FloatPow(3.13f, 3) * FloatPow(1.15f, 3));
    // Worked out once by hand in single precision; the same in double would be 11659.140674968748.
    EXPECT_EQ(catalog.GetItemPrice(5), 11659.141075556079);
    // The same level without the 1.15^3 purchase factor.
    EXPECT_EQ(catalog.GetItemBasePrice(5), 7666.0752296447754);
    // Purchases of one level leave the others alone.
    EXPECT_EQ(catalog.GetItemPrice(4), 250.0 * FloatPow(3.13f, 2));
}

TEST_F(ItemNodeDatasTest, IncomeGrowsBySinglePrecisionPowersOfTwoPointOne) {
    // Level n earns 2.1^(n - 1), so level 1 earns 1 and level 10 earns 2.1^9, about 794.28.
    EXPECT_EQ(catalog.GetItemPerEarn(1), 1.0);
    EXPECT_EQ(catalog.GetItemPerEarn(10), 794.27972412109375);
    EXPECT_EQ(catalog.GetItemBasePrice(1), 100.0);
    EXPECT_EQ(catalog.GetItemBasePrice(2), 250.0);
}

TEST(ItemNodeDataTest, FirstGetDiamondTable) {
    // From level 3 these values fit 10 * (level / 2) + 10 with integer division: 7 gives 3 * 10 +
    // 10 = 40. Levels 1 and 2 give nothing.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {3, 20}, {4, 30}, {5, 30}, {6, 40}, {7, 40}, {10, 60}, {40, 210}};
    for (const auto& [level, diamonds] : cases) {
        // The reward depends on the level alone, so a bare row without a catalogue is enough.
        ItemNodeData row;
        row.level = level;
        EXPECT_EQ(row.FirstGetDiamond(), diamonds) << "level " << level;
    }
}

TEST_F(ItemNodeDatasTest, RowsOutsideTheCatalogueAreEmpty) {
    // The length counts row 0, so the last valid level is 10 and 11 is the first one outside.
    EXPECT_EQ(catalog.GetItemsLength(), 11);
    EXPECT_EQ(catalog.GetItemName(10), "Gun 10");
    EXPECT_EQ(catalog.GetItemName(11), "");
    EXPECT_EQ(catalog.GetItemImage(-1), nullptr);
    EXPECT_EQ(catalog.GetFirstDiamond(11), 0);
    EXPECT_EQ(catalog.GetFirstDiamond(3), 20);
}

TEST(ItemNodeDatasFileTest, MalformedCataloguesNameTheField) {
    // One way to break a good catalogue: spoil edits the document in place, and field is the full
    // path the error must carry, with indexes counted from 0.
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* field;
    };
    // Two rows are too few because level 2 supplies the base price and purchase factor for the
    // levels above it. A misspelt key is refused by its own name, not silently ignored.
    const Case cases[] = {
        {"no rows", [](json& j) { j.erase("itemDatas"); }, "itemDatas"},
        {"two rows", [](json& j) { j["itemDatas"].erase(j["itemDatas"].begin() + 2, j["itemDatas"].end()); }, "itemDatas"},
        {"rows not a list", [](json& j) { j["itemDatas"] = "rows"; }, "itemDatas"},
        {"level off its index", [](json& j) { j["itemDatas"][3]["level"] = 4; }, "itemDatas[3].level"},
        {"level missing", [](json& j) { j["itemDatas"][1].erase("level"); }, "itemDatas[1].level"},
        {"nameless weapon", [](json& j) { j["itemDatas"][2]["itemName"] = ""; }, "itemDatas[2].itemName"},
        {"price as text", [](json& j) { j["itemDatas"][1]["basePrice"] = "100"; }, "itemDatas[1].basePrice"},
        {"free level 2", [](json& j) { j["itemDatas"][2].erase("basePrice"); }, "itemDatas[2].basePrice"},
        {"no price factor", [](json& j) { j["itemDatas"][2]["buyMulti"] = 0; }, "itemDatas[2].buyMulti"},
        {"picture as number", [](json& j) { j["itemDatas"][5]["itemImage"] = 5; }, "itemDatas[5].itemImage"},
        {"picture outside assets", [](json& j) { j["itemDatas"][5]["itemImage"] = "../x"; }, "itemDatas[5].itemImage"},
        {"misspelt field", [](json& j) { j["itemDatas"][4]["itemname"] = "x"; }, "itemDatas[4].itemname"},
        {"row not an object", [](json& j) { j["itemDatas"][6] = 6; }, "itemDatas[6]"},
    };
    for (const auto& c : cases) {
        // Starting from a new valid document leaves the spoiled field as the only fault. If a
        // loader accepted it, the comparison would show "(no error)".
        json j = CatalogJson();
        c.spoil(j);
        EXPECT_EQ(FailingField([&] { ItemNodeDatas::FromJson(j, "Config/ItemNodeDatas.json"); }), c.field) << c.what;
    }
}

}  // namespace
