// The desktop ad overlays: a rewarded video counts as watched only after its five real
// seconds, closing early is "closed before the end", and either overlay reports once and goes.
#include <gtest/gtest.h>

#include "engine/platform/FrameLoop.h"
#include "engine/platform/ads/AdOverlay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace {

class AdOverlayTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::World::Get().Clear();
        engine::Scheduler::Clear();
        engine::Time::Reset();
        engine::FrameLoop::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }
};

TEST_F(AdOverlayTest, VideoEndsFullOnlyAfterItsCountdownEvenWhenGameTimeIsStopped) {
    struct Case {
        int frames;
        engine::VideoEnd expected;
    };
    for (const Case c : {Case{60, engine::VideoEnd::Close}, Case{151, engine::VideoEnd::Full}}) {
        engine::Time::SetTimeScale(0.0f);  // a paused mission: the ad still plays
        std::vector<engine::VideoEnd> ends;
        engine::AdOverlay* overlay =
            engine::AdOverlay::ShowVideo("MultiSpeed", [&](engine::VideoEnd end) { ends.push_back(end); });
        engine::Handle<engine::GameObject> root(overlay->GetGameObject());
        Frames(c.frames);
        overlay->Close();
        overlay->Close();  // a second press reports nothing more
        Frames(1);
        EXPECT_EQ(ends, std::vector<engine::VideoEnd>{c.expected}) << c.frames;
        EXPECT_FALSE(root) << "the overlay removes itself";
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(AdOverlayTest, InterstitialReportsItsDismissalOnce) {
    int dismissed = 0;
    engine::AdOverlay* overlay = engine::AdOverlay::ShowInterstitial("default", [&]() { ++dismissed; });
    Frames(3);
    EXPECT_EQ(dismissed, 0);
    overlay->Close();
    overlay->Close();
    EXPECT_EQ(dismissed, 1);
}

}  // namespace
