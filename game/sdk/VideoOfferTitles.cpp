/*
 * Supplies the sentence a video overlay shows for a placement name. A start-up initializer hands
 * For to AdOverlay as a function pointer, and each later call looks the name up in a table keyed
 * by the Const strings.
 */
#include "game/sdk/VideoOfferTitles.h"

#include <map>

#include "engine/platform/ads/AdOverlay.h"
#include "game/sdk/Const.h"

namespace {
// The overlays ask here for their titles from the start of the program.
const bool videoOfferTitlesRegistered = [] {
    engine::AdOverlay::SetVideoTitles(&VideoOfferTitles::For);
    return true;
}();
}  // namespace

std::string VideoOfferTitles::For(const std::string& placement) {
    // Built on the first call, not at program start, so registering the function does not need the
    // Const strings to exist yet. In the MultiSpeed title the literal is split before the 5,
    // because a hex escape takes in every hex digit that follows and would swallow it.
    static const std::map<std::string, std::string> kTitles = {
        {Const::DailyDiamond, "Watch to collect today's free diamonds"},
        {Const::GiftBox, "Watch to open the gift: free weapons"},
        {Const::AutoMerge, "Watch for 3 minutes of automatic merging"},
        {Const::Offline, "Watch to triple the coins earned while away"},
        {Const::MultiSpeed, "Watch to earn \xC3\x97" "5 for 200 seconds"},
        {Const::NewWeaponDoubleDiamond, "Watch to double the new weapon's diamonds"},
        {Const::UpgradeWeaponLevel, "Watch to upgrade this weapon for free"},
        {Const::GameTips, "Watch to see the mission hint"},
        {Const::SkipStage, "Watch to skip this mission"},
        {Const::DoubleMissionReward, "Watch to double the mission reward"},
    };
    // The lookup is exact and case-sensitive, so "giftbox" gets the general title.
    const auto it = kTitles.find(placement);
    return it != kTitles.end() ? it->second : "Watch to earn a reward";
}
