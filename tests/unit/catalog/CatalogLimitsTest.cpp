// The most a catalogue may hold: a stage, weapon or achievement list past its maximum fails at
// load naming the file and the list, before any of its records is read.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "CatalogFixture.h"
#include "game/achieve/AchieveBaseData.h"
#include "game/achieve/AchieveDatas.h"
#include "game/merge/ItemNodeDatas.h"
#include "game/shoot/StagesData.h"

using catalogtest::FailingField;
using nlohmann::json;

namespace {

// Builds stage, weapon and achievement documents in memory at exactly their maximum size and one
// past it, then hands them to the FromJson loaders. FailingField turns a thrown AssetError into
// the field it names, so each check compares a plain string and "(no error)" means the document
// loaded. Stages and weapons are generated from nothing, while the achievement test swaps one list
// at a time inside the shipped file.
class CatalogLimitsTest : public catalogtest::CatalogFixture {};

// Element 0 and the given number of stages.
json Stages(int count) {
    // Element 0 takes a slot but is no stage, so the list has count + 1 elements and the limit
    // applies to the stages alone.
    json stages = json::array({json::object()});
    for (int i = 1; i <= count; ++i) {
        stages.push_back({{"Keyword", "S" + std::to_string(i)}});
    }
    return {{"stages", stages}};
}

// The empty cell and levels 1 to rows - 1.
json Weapons(int rows) {
    json list = json::array();
    for (int level = 0; level < rows; ++level) {
        // Each level equals its row index, and only row 0 goes without a name.
        list.push_back({{"level", level}, {"itemName", level == 0 ? "" : "Gun " + std::to_string(level)}});
    }
    // Needs rows to be at least 3, since indexing past the end of a json array appends null rows.
    list[1].update({{"earnPerSec", 1}, {"basePrice", 100}, {"buyMulti", 1.07}});
    list[2].update({{"basePrice", 250}, {"buyMulti", 1.15}});
    return {{"itemDatas", list}};
}

TEST_F(CatalogLimitsTest, AStageCatalogueHoldsAtMostTheMaximum) {
    const auto read = [](int count) {
        return FailingField([&] { StagesData::FromJson(Stages(count), "Config/StagesData.json"); });
    };
    EXPECT_EQ(read(StagesData::kMaxStages), "(no error)");
    EXPECT_EQ(read(StagesData::kMaxStages + 1), "stages");
    EXPECT_EQ(read(200000), "stages");
}

TEST_F(CatalogLimitsTest, AWeaponCatalogueHoldsAtMostTheMaximum) {
    const auto read = [](int rows) {
        return FailingField([&] { ItemNodeDatas::FromJson(Weapons(rows), "Config/ItemNodeDatas.json"); });
    };
    // This limit includes the empty cell, so the highest level is kMaxRows - 1.
    EXPECT_EQ(read(ItemNodeDatas::kMaxRows), "(no error)");
    EXPECT_EQ(read(ItemNodeDatas::kMaxRows + 1), "itemDatas");
    // Every price the largest catalogue can quote is a finite number.
    const ItemNodeDatas largest =
        ItemNodeDatas::FromJson(Weapons(ItemNodeDatas::kMaxRows), "Config/ItemNodeDatas.json");
    // A float power past about 3.4e38 becomes infinity and widening to double keeps it so; the top
    // level has the largest exponent.
    EXPECT_TRUE(std::isfinite(largest.GetItemBasePrice(ItemNodeDatas::kMaxRows - 1)));
    EXPECT_TRUE(std::isfinite(largest.GetItemPerEarn(ItemNodeDatas::kMaxRows - 1)));
}

TEST_F(CatalogLimitsTest, AnAchievementLadderHoldsAtMostTheMaximum) {
    json shipped;
    std::ifstream(std::string(SCOPEFORGE_ASSETS_DIR) + "/Config/AchieveDatas.json") >> shipped;
    // The parentheses pick the count-and-value constructor; braces would make a list of two
    // numbers.
    const json::array_t tooMany(AchieveBaseData::kMaxRungs + 1, 1);
    const json::array_t most(AchieveBaseData::kMaxRungs, 1);
    struct Case {
        std::string ladder;
        std::string list;
    };
    const Case cases[] = {
        {"stageCompleteAchieve", "TargetCount"},
        {"getAllCoinAchieve", "TargetCoin"},
        {"videoAdsAchieve", "TargetCount"},
    };
    for (const Case& c : cases) {
        // A fresh copy keeps one ladder's oversized list from failing the next ladder's case.
        json edited = shipped;
        edited[c.ladder][c.list] = most;
        EXPECT_EQ(FailingField([&] { AchieveDatas::FromJson(edited, "Config/AchieveDatas.json"); }), "(no error)");
        edited[c.ladder][c.list] = tooMany;
        EXPECT_EQ(FailingField([&] { AchieveDatas::FromJson(edited, "Config/AchieveDatas.json"); }),
                  c.ladder + "." + c.list);
    }
}

}  // namespace
