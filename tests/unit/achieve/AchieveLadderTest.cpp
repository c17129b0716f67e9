// The achievement ladders: per-kind readiness and end of each ladder, the order of the
// readiness check, what a claim moves, reading and refusing the data, and the shipped data.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "game/achieve/AchieveDatas.h"
#include "game/core/DataManager.h"

namespace {

// A small ladder set: missions 5 then 8, head shots 5 then 20, guns (Lv.8 ×3, Lv.10 ×1),
// coins 1000 then 1e6, videos 5.
const char* kLadders = R"({
  "loadGameAchieve": {"type": "LoadGame", "Reward": 10},
  "stageCompleteAchieve": {"type": "StageComplete", "Reward": 20, "TargetCount": [5, 8]},
  "bulletToHeadAchieve": {"type": "BulletToHead", "Reward": 30, "TargetCount": [5, 20]},
  "getNewGunAchieve": {"type": "GetNewGun", "Reward": 40, "GunLevel": [8, 10], "TargetCount": [3, 1]},
  "getAllCoinAchieve": {"type": "GetAllCoin", "Reward": 50, "TargetCoin": [1000, 1e6]},
  "videoAdsAchieve": {"type": "VideoAds", "Reward": 60, "TargetCount": [5]}
})";

// The ladders object holds only targets and rewards; counters and ladder positions go through
// DataManager into the key-value store. Each test therefore starts from an emptied store, which
// reads as a new player, and TearDown empties it again so that nothing reaches the next test.
class AchieveLadderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::KeyValueStore::Close();
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
    }
    void TearDown() override { engine::KeyValueStore::DeleteAll(); }

    // The path is only a label here, since the text is already parsed: it comes back through
    // AssetError::File(), which ErrorField compares with the same string.
    static AchieveDatas Ladders(const std::string& text = kLadders) {
        return AchieveDatas::FromJson(nlohmann::json::parse(text), "Config/AchieveDatas.json");
    }
    // The error a malformed variant of the ladders raises; "" when it loads.
    static std::string ErrorField(const std::function<void(nlohmann::json&)>& change) {
        // Parsed anew on each call, so one malformed change cannot carry over into the next check.
        nlohmann::json json = nlohmann::json::parse(kLadders);
        change(json);
        try {
            AchieveDatas::FromJson(json, "Config/AchieveDatas.json");
        } catch (const engine::AssetError& error) {
            // EXPECT rather than ASSERT, because a fatal assertion needs a void function and this
            // one returns the field.
            EXPECT_EQ(error.File(), "Config/AchieveDatas.json");
            return error.Field();
        }
        // Only AssetError is turned into a result. Another exception, such as a JSON type error,
        // passes through and fails the test instead of reading as a successful load.
        return "";
    }
};

TEST_F(AchieveLadderTest, EachLadderIsMetWhenItsCounterReachesTheCurrentTarget) {
    // One row of the table. The setUp function writes counters for a single kind only, and that is
    // why met can also serve as the expected answer of HasDataAchieve for the whole set.
    struct Case {
        const char* name;
        AchieveType type;
        std::function<void()> setUp;
        bool met;
        bool finished;
    };
    // Positions count from zero and a position equal to the ladder's length means finished: index
    // 2 on missions [5, 8] is past the end, so 20 cleared missions are no longer met. The stored
    // mission level is the one unlocked, so level 6 gives 5 cleared and meets target 5. The login
    // ladder has no list; index 3 wants 4 days and index 5000 wants 5001.
    const std::vector<Case> cases = {
        {"new player: first login not counted yet", AchieveType::LoadGame, [] {}, false, false},
        {"first login of the day", AchieveType::LoadGame, [] { DataManager::SetLoadGameCount(1); }, true, false},
        {"login rung 4 wants 4 days", AchieveType::LoadGame,
         [] { DataManager::SetAchieveLoadGameIndex(3); DataManager::SetLoadGameCount(3); }, false, false},
        {"login never ends", AchieveType::LoadGame,
         [] { DataManager::SetAchieveLoadGameIndex(5000); DataManager::SetLoadGameCount(5001); }, true, false},
        {"mission 6 unlocked = 5 cleared", AchieveType::StageComplete, [] { DataManager::SetStageLevel(6); }, true,
         false},
        {"mission 5 unlocked = 4 cleared", AchieveType::StageComplete, [] { DataManager::SetStageLevel(5); }, false,
         false},
        {"missions ladder past its end", AchieveType::StageComplete,
         [] { DataManager::SetStageLevel(21); DataManager::SetAchieveStageCompleteIndex(2); }, false, true},
        {"5 head shots", AchieveType::BulletToHead, [] { DataManager::SetBulletToHead(5); }, true, false},
        {"head shots on rung 2 want 20", AchieveType::BulletToHead,
         [] { DataManager::SetBulletToHead(19); DataManager::SetAchieveBulletToHeadIndex(1); }, false, false},
        {"head-shot ladder done", AchieveType::BulletToHead,
         [] { DataManager::SetBulletToHead(999); DataManager::SetAchieveBulletToHeadIndex(2); }, false, true},
        {"three Lv.8 ever gained", AchieveType::GetNewGun, [] { DataManager::SaveWeaponCount(8, 3); }, true, false},
        {"two Lv.8 and many of other levels", AchieveType::GetNewGun,
         [] { DataManager::SaveWeaponCount(8, 2); DataManager::SaveWeaponCount(10, 9); }, false, false},
        {"rung 2 counts only Lv.10", AchieveType::GetNewGun,
         [] { DataManager::SetAchieveWeaponCountIndex(1); DataManager::SaveWeaponCount(10, 1); }, true, false},
        {"weapons ladder done", AchieveType::GetNewGun, [] { DataManager::SetAchieveWeaponCountIndex(2); }, false,
         true},
        {"999.9 coins earned", AchieveType::GetAllCoin, [] { DataManager::SetAllCoins(999.9); }, false, false},
        {"1000 coins earned", AchieveType::GetAllCoin, [] { DataManager::SetAllCoins(1000.0); }, true, false},
        {"coin ladder done", AchieveType::GetAllCoin,
         [] { DataManager::SetAllCoins(1e30); DataManager::SetAchieveAllCoinsIndex(2); }, false, true},
        {"four videos", AchieveType::VideoAds, [] { DataManager::SetVideoAds(4); }, false, false},
        {"five videos", AchieveType::VideoAds, [] { DataManager::SetVideoAds(5); }, true, false},
        {"a damaged negative position reads as the first rung", AchieveType::BulletToHead,
         [] { DataManager::SetAchieveBulletToHeadIndex(-7); DataManager::SetBulletToHead(5); }, true, false},
    };
    // One object serves all cases although the stored values change between them, so IsMet and
    // IsFinished must read the current position and counter on each call and keep no copy.
    const AchieveDatas ladders = Ladders();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a counter left by an earlier case, such as the five head shots, would make
        // HasDataAchieve true in a case that expects false.
        engine::KeyValueStore::DeleteAll();
        c.setUp();
        const AchieveBaseData* data = ladders.GetData(c.type);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->type, c.type);
        EXPECT_EQ(data->IsMet(), c.met);
        EXPECT_EQ(data->IsFinished(), c.finished);
        // The kinds a case leaves alone stand at their first rung with nothing counted, so they
        // add no readiness of their own.
        EXPECT_EQ(ladders.HasDataAchieve(), c.met);
    }
}

// An empty list is accepted by the loader. Position 0 then already equals the length 0, so the
// ladder counts as finished and even 100 videos meet nothing; there is no first target to read.
TEST_F(AchieveLadderTest, AnEmptyVideoLadderIsNeverMetOrOffered) {
    nlohmann::json json = nlohmann::json::parse(kLadders);
    json["videoAdsAchieve"]["TargetCount"] = nlohmann::json::array();
    const AchieveDatas ladders = AchieveDatas::FromJson(json, "Config/AchieveDatas.json");
    DataManager::SetVideoAds(100);
    EXPECT_TRUE(ladders.videoAdsAchieve.IsFinished());
    EXPECT_FALSE(ladders.videoAdsAchieve.IsMet());
    EXPECT_FALSE(ladders.HasDataAchieve());
}

TEST_F(AchieveLadderTest, ReadinessSkipsFinishedLaddersAndFindsAnyMetOne) {
    const AchieveDatas ladders = Ladders();
    // Every finite ladder complete, counters far beyond their last targets.
    DataManager::SetAchieveStageCompleteIndex(2);
    // Each of these ladders has two rungs in the small set, so position 2 is one past the last.
    DataManager::SetAchieveBulletToHeadIndex(2);
    DataManager::SetAchieveWeaponCountIndex(2);
    DataManager::SetAchieveAllCoinsIndex(2);
    DataManager::SetStageLevel(21);
    DataManager::SetBulletToHead(1000);
    DataManager::SaveWeaponCount(10, 50);
    DataManager::SetAllCoins(1e20);
    // Position 4 wants 5 logins, so a count of 4 is one short. With the other ladders finished and
    // no videos watched, nothing is ready until the count becomes 5.
    DataManager::SetAchieveLoadGameIndex(4);
    DataManager::SetLoadGameCount(4);
    EXPECT_FALSE(ladders.HasDataAchieve());
    DataManager::SetLoadGameCount(5);
    EXPECT_TRUE(ladders.HasDataAchieve());
    // Back to one short, so that the next true can come only from the video ladder and not from
    // the login.
    DataManager::SetLoadGameCount(4);
    DataManager::SetVideoAds(5);
    EXPECT_TRUE(ladders.HasDataAchieve());
}

// Advance is called on a const object: it changes the stored position or counter, not the ladder
// data.
TEST_F(AchieveLadderTest, AClaimMovesTheLadderOnAndTheVideoLadderResetsItsCounter) {
    const AchieveDatas ladders = Ladders();
    DataManager::SetAchieveLoadGameIndex(3);
    DataManager::SetAchieveBulletToHeadIndex(1);
    // Two more than the target of 5. The claim sets the counter to 0 and does not carry the
    // surplus of 2 over.
    DataManager::SetVideoAds(7);
    ladders.loadGameAchieve.Advance();
    ladders.bulletToHeadAchieve.Advance();
    ladders.videoAdsAchieve.Advance();
    EXPECT_EQ(DataManager::AchieveLoadGameIndex(), 4);
    EXPECT_EQ(ladders.loadGameAchieve.GetCurrentTarget(), 5.0);
    EXPECT_EQ(DataManager::AchieveBulletToHeadIndex(), 2);
    EXPECT_TRUE(ladders.bulletToHeadAchieve.IsFinished());
    EXPECT_EQ(DataManager::VideoAds(), 0);
    // The video ladder keeps its position, so the same target of 5 comes round after each claim,
    // while the head-shot ladder above ended by moving from 1 to 2.
    EXPECT_EQ(ladders.videoAdsAchieve.GetIndex(), 0);
    EXPECT_EQ(ladders.videoAdsAchieve.GetCurrentTarget(), 5.0);

    // A finished ladder stays where it is.
    ladders.bulletToHeadAchieve.Advance();
    EXPECT_EQ(DataManager::AchieveBulletToHeadIndex(), 2);
}

// GetData hands out the address of the record inside the ladders object, so the pointer is good
// only while that object lives. End and negative values give null instead of reading beyond the
// records.
TEST_F(AchieveLadderTest, RecordsAreFoundByKindAndNothingOutsideTheSixKinds) {
    const AchieveDatas ladders = Ladders();
    EXPECT_EQ(ladders.GetData(AchieveType::LoadGame), &ladders.loadGameAchieve);
    EXPECT_EQ(ladders.GetData(AchieveType::VideoAds), &ladders.videoAdsAchieve);
    EXPECT_EQ(ladders.GetData(AchieveType::GetNewGun)->Reward, 40);
    EXPECT_EQ(ladders.GetData(AchieveType::End), nullptr);
    EXPECT_EQ(ladders.GetData(static_cast<AchieveType>(-1)), nullptr);
    // The login target is worked out as index + 1 rather than read from a list: index 0 gives 1
    // and index 6 gives 7.
    EXPECT_EQ(ladders.loadGameAchieve.GetTargetCount(0), 1);
    EXPECT_EQ(ladders.loadGameAchieve.GetTargetCount(6), 7);
    EXPECT_EQ(ladders.getNewGunAchieve.GetCurrentGunLevel(), 8);
}

TEST_F(AchieveLadderTest, MalformedDataIsRefusedNamingTheField) {
    using J = nlohmann::json;
    // The control case: the unchanged set loads, so each error below comes from its one change.
    EXPECT_EQ(ErrorField([](J&) {}), "");
    // GunLevel and TargetCount are read in pairs, rung by rung. One level against two counts
    // leaves the second rung without a level, and the error names GunLevel.
    EXPECT_EQ(ErrorField([](J& j) { j["getNewGunAchieve"]["GunLevel"] = J::array({8}); }), "getNewGunAchieve.GunLevel");
    EXPECT_EQ(ErrorField([](J& j) { j["bulletToHeadAchieve"]["Reward"] = -5; }), "bulletToHeadAchieve.Reward");
    EXPECT_EQ(ErrorField([](J& j) { j["loadGameAchieve"].erase("Reward"); }), "loadGameAchieve.Reward");
    // The error points at the element, counted from zero: 5 at [0] passes and 0 at [1] is refused.
    EXPECT_EQ(ErrorField([](J& j) { j["stageCompleteAchieve"]["TargetCount"] = J::array({5, 0}); }),
              "stageCompleteAchieve.TargetCount[1]");
    EXPECT_EQ(ErrorField([](J& j) { j["getAllCoinAchieve"]["TargetCoin"] = J::array({1000, "lots"}); }),
              "getAllCoinAchieve.TargetCoin[1]");
    // LoadGame is a known kind, yet it is refused here because the type must agree with the entry
    // that holds it.
    EXPECT_EQ(ErrorField([](J& j) { j["videoAdsAchieve"]["type"] = "LoadGame"; }), "videoAdsAchieve.type");
    // Unknown keys are errors too, so a misspelt name is reported rather than ignored.
    EXPECT_EQ(ErrorField([](J& j) { j["videoAdsAchieve"]["Target"] = 5; }), "videoAdsAchieve.Target");
    EXPECT_EQ(ErrorField([](J& j) { j.erase("getAllCoinAchieve"); }), "getAllCoinAchieve");
}

TEST_F(AchieveLadderTest, TheShippedLaddersRiseAndPay) {
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    // Drops data assets already loaded, so that the ladders come from the root just set.
    engine::DataAssets::Clear();
    const auto ladders = engine::DataAssets::Load<AchieveDatas>(AchieveDatas::ResourcePath);
    // Relies on the kinds being numbered from 0 up to End without holes; a null record would crash
    // at the dereference.
    for (int kind = 0; kind < static_cast<int>(AchieveType::End); ++kind) {
        EXPECT_GT(ladders->GetData(static_cast<AchieveType>(kind))->Reward, 0) << kind;
    }
    // Looks for a neighbour pair where the left value is greater than or equal to the right one.
    // For 5, 8 there is none, so the list rises; 5, 5 is such a pair and fails, so equal targets
    // are refused as well.
    const auto rising = [](const auto& values) {
        return !values.empty() &&
               std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()) == values.end();
    };
    EXPECT_TRUE(rising(ladders->stageCompleteAchieve.TargetCount));
    EXPECT_TRUE(rising(ladders->bulletToHeadAchieve.TargetCount));
    // The levels must rise, not the counts: a higher level may ask for fewer guns, as 3 then 1 in
    // the small set.
    EXPECT_TRUE(rising(ladders->getNewGunAchieve.GunLevel));
    EXPECT_TRUE(rising(ladders->getAllCoinAchieve.TargetCoin));
    // Only a first rung is needed, because a claim leaves this ladder at position 0.
    EXPECT_FALSE(ladders->videoAdsAchieve.TargetCount.empty());
    // Clearing every mission (20 of them) finishes the missions ladder; the last gun level
    // exists in the catalogue of 40 weapons.
    EXPECT_LE(ladders->stageCompleteAchieve.TargetCount.back(), 20);
    EXPECT_LE(ladders->getNewGunAchieve.GunLevel.back(), 40);
}

}  // namespace
