// The video overlay tells the player what the video gives, never the placement's internal id.
#include <gtest/gtest.h>

#include "engine/platform/ads/AdOverlay.h"
#include "game/sdk/Const.h"

namespace {

// Each listed placement must give a title that starts with "Watch" and does not contain its id; an
// unknown placement gets a general reward text.
TEST(VideoOfferTitlesTest, EveryPlacementHasWordsAPlayerReads) {
    for (const std::string& placement :
         {Const::DailyDiamond, Const::GiftBox, Const::AutoMerge, Const::Offline, Const::MultiSpeed,
          Const::NewWeaponDoubleDiamond, Const::UpgradeWeaponLevel, Const::GameTips, Const::SkipStage,
          Const::DoubleMissionReward}) {
        const std::string title = engine::AdOverlay::VideoTitle(placement);
        EXPECT_EQ(title.find(placement), std::string::npos) << title;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(title.rfind("Watch", 0), 0u) << title;
    }
    // The literal is split because the hex escape would otherwise swallow the 5.
    EXPECT_EQ(engine::AdOverlay::VideoTitle(Const::MultiSpeed), "Watch to earn \xC3\x97" "5 for 200 seconds");
    EXPECT_EQ(engine::AdOverlay::VideoTitle("SomethingNew"), "Watch to earn a reward");
}

}  // namespace
