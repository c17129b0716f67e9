// The sniper scope on the real mission scene (stage 1: camera at (0, 12, -40) looking 9° down,
// rest field of view 55, zoomed 22, rates 0.6, 0.8, 1, sensitivity 0.03, a 1080×1920 screen).
#include <cmath>

#include "MissionFixture.h"

#include "engine/ui/RectTransform.h"

namespace missiontest {
namespace {

using State = SnipeController::ScopeState;

constexpr glm::vec2 kScreenCentre{540.0f, 960.0f};

class SnipeControllerTest : public MissionFixture {
protected:
    // Stage 1, ready to aim.
    void OpenReady(int stage = 1) {
        OpenMission(stage);
        WaitReady();
        // Drops what the opening logged, such as its light haptic, so that tests count only what
        // their own gestures cause.
        TakeLog();
    }

    // The camera's pitch and yaw, normalised as the controller does.
    static glm::vec2 Aim() {
        const glm::vec3 e = GameCamera()->GetTransform()->EulerAngles();
        // Yaw is unwrapped around the stage's rest yaw, which lets tests compare it directly with
        // the controller's angles and limits.
        return {SnipeController::NormalizeX(e.x), SnipeController::NormalizeY(e.y, Snipe()->initeAngle.y)};
    }

    // A collider the UI camera's ray finds, on the canvas at a screen point.
    static engine::GameObject* UiCollider(const std::string& name, glm::vec2 at) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        engine::GameObject* object = engine::GameObject::Create(name, canvas, true);
        auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform());
        // With both anchors at the bottom-left corner, the anchored position is counted from
        // there, as screen points are.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta({120.0f, 120.0f});
        object->AddComponent<engine::BoxCollider>()->SetSize({120.0f, 120.0f, 0.0f});
        return object;
    }

    static glm::vec2 CancelZone() {
        const glm::vec3 p = Hud()->cancelImg->GetTransform()->Position();
        return {p.x, p.y};
    }
};

TEST_F(SnipeControllerTest, IniteSetsCameraAndLimitsAndIsReadyHalfASecondLater) {
    OpenMission(1);
    EventCounter ready(GameEventType::StageCameraTweenComplete);
    SnipeController* snipe = Snipe();
    // Each limit is half the 55° field of view times its rate: 27.5 × 0.6 = 16.5 up and 27.5 × 0.8
    // = 22 down. Yaw uses rate 1 times the screen's aspect, 1080 / 1920 = 0.5625.
    EXPECT_FLOAT_EQ(snipe->xRotateOffAngleMin, 16.5f);
    EXPECT_FLOAT_EQ(snipe->xRotateOffAngleMax, 22.0f);
    EXPECT_FLOAT_EQ(snipe->screenRate, 0.5625f);
    EXPECT_FLOAT_EQ(snipe->yRotateOffAngle, 27.5f * 0.5625f);
    EXPECT_FLOAT_EQ(GameCamera()->FieldOfView(), 55.0f);
    const glm::vec3 p = GameCamera()->GetTransform()->Position();
    EXPECT_EQ(p, glm::vec3(0.0f, 12.0f, -40.0f));
    EXPECT_NEAR(Aim().x, 9.0f, 1e-4f);
    EXPECT_EQ(snipe->layerMask, engine::LayerMask::GetMask({"Target"}));
    EXPECT_FALSE(snipe->isPhone);
    EXPECT_EQ(State(), State::NotReady);

    // The two waits bracket the half second: still not ready at 0.4 s, ready at 0.55 s, with the
    // event and the haptic sent exactly once.
    Seconds(0.4f);
    EXPECT_EQ(State(), State::NotReady);
    EXPECT_EQ(ready.count, 0);
    Seconds(0.15f);
    EXPECT_EQ(State(), State::Idle);
    EXPECT_EQ(ready.count, 1);
    EXPECT_EQ(Count(TakeLog(), "Haptics: LightImpact"), 1);
}

TEST_F(SnipeControllerTest, YawMarginGrowsTowardTheBottomEdge) {
    struct Case {
        float restPitch;
        float pointerY;
        float margin;
    };
    // The margin is the rest pitch × the pointer's distance from the top as a share of the height
    // × 0.125. At the bottom 9 × 1 × 0.125 = 1.125, halfway down 0.5625. A rest pitch below zero
    // makes it negative, which narrows the yaw limit instead of widening it.
    const Case cases[] = {{9.0f, 1920.0f, 0.0f}, {9.0f, 960.0f, 0.5625f}, {9.0f, 0.0f, 1.125f}, {-8.0f, 0.0f, -1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(SnipeController::YawMargin(c.restPitch, 1920.0f, c.pointerY), c.margin) << c.pointerY;
    }
}

TEST_F(SnipeControllerTest, AnglesNormaliseAroundTheRestView) {
    EXPECT_FLOAT_EQ(SnipeController::NormalizeX(350.0f), -10.0f);
    EXPECT_FLOAT_EQ(SnipeController::NormalizeX(20.0f), 20.0f);
    // Yaw is brought within half a turn of the rest yaw, not into a fixed range: 5 next to a rest
    // of 350 becomes 365, so clamping around the rest never jumps across the 0/360 seam.
    EXPECT_FLOAT_EQ(SnipeController::NormalizeY(354.0f, -6.0f), -6.0f);
    EXPECT_FLOAT_EQ(SnipeController::NormalizeY(350.0f, 15.0f), -10.0f);
    EXPECT_FLOAT_EQ(SnipeController::NormalizeY(5.0f, 350.0f), 365.0f);
}

TEST_F(SnipeControllerTest, TouchFarAboveOpensAtTheHighestAimAndTheRestYaw) {
    OpenReady();
    Down({1000.0f, 1910.0f});
    SnipeController* snipe = Snipe();
    // A smaller pitch looks higher, so the highest aim is 9 - 16.5 = -7.5. The touched spot lies
    // above that, and the yaw then stays at rest although the finger is 460 pixels right of the
    // centre.
    EXPECT_FLOAT_EQ(snipe->openAngle.x, 9.0f - 16.5f);
    EXPECT_FLOAT_EQ(snipe->openAngle.y, 0.0f);
    EXPECT_EQ(State(), State::Zooming);
}

TEST_F(SnipeControllerTest, TouchInsideTheLimitsPointsAtTheTouchedSpot) {
    OpenReady();
    // A point on the street ahead, seen at rest.
    const engine::Ray ray = GameCamera()->ScreenPointToRay({700.0f, 800.0f});
    const glm::vec3 spot = ray.GetPoint(40.0f);
    Down({700.0f, 800.0f});
    // The camera now looks at the spot: it lies (nearly) on the centre ray.
    const glm::vec2 seen = ScreenOf(spot);
    EXPECT_NEAR(seen.x, 540.0f, 3.0f);
    EXPECT_NEAR(seen.y, 960.0f, 3.0f);
}

TEST_F(SnipeControllerTest, DraggingIsClampedWithTheExtraYawMarginAndFollowsAtFortyPercent) {
    OpenReady();
    SnipeController* snipe = Snipe();
    // Raised from 0.03 so that the drag below, 79 pixels right and 960 down, runs past both
    // limits.
    snipe->sensitivity = 0.1f;
    Down({1000.0f, 960.0f});
    Hold(0.4f);
    const glm::vec2 before = Aim();
    Move({1079.0f, 0.0f});
    // With the pointer at the bottom edge the full margin applies: 15.46875 + 1.125 = 16.59375.
    const float limit = 27.5f * 0.5625f + 9.0f * 0.125f;
    EXPECT_FLOAT_EQ(snipe->angleY, limit);
    EXPECT_FLOAT_EQ(snipe->angleX, 9.0f + 22.0f);
    const glm::vec2 after = Aim();
    // angleX and angleY hold the clamped goal at once, while the camera covers 40% of the
    // remaining gap in the frame of the move. Both checks therefore start from the aim read just
    // before it.
    EXPECT_NEAR(after.y, before.y + (limit - before.y) * 0.4f, 1e-3f);
    EXPECT_NEAR(after.x, before.x + (31.0f - before.x) * 0.4f, 1e-3f);

    // At the top edge the margin is all but gone.
    Move({1079.0f, 1919.0f});
    EXPECT_NEAR(snipe->angleY, 27.5f * 0.5625f + 9.0f * (1.0f / 1920.0f) * 0.125f, 1e-5f);
}

TEST_F(SnipeControllerTest, BreathingDrawsItsDriftFromTheGameRandomAndRaisesTheAimFirst) {
    OpenReady();
    engine::Random::Seed(42);
    Down(kScreenCentre);
    // The first resting frame drew the vertical drift, the sideways drift and the half-cycle.
    engine::Random::Seed(42);
    const float expectY = engine::Random::Range(-0.15f, -0.05f);
    const float expectX = engine::Random::Range(-0.1f, 0.1f);
    const float expectTime = engine::Random::Range(1.0f, 2.0f);
    SnipeController* snipe = Snipe();
    EXPECT_FLOAT_EQ(snipe->breathDirect.y, expectY);
    EXPECT_FLOAT_EQ(snipe->breathDirect.x, expectX);
    EXPECT_FLOAT_EQ(snipe->breathDirect.z, 0.0f);
    EXPECT_FLOAT_EQ(snipe->breathTime, expectTime);
    EXPECT_TRUE(snipe->breathUp);
    EXPECT_FLOAT_EQ(snipe->touchStartPos.y, kScreenCentre.y + expectY);
    // The start point sinks, so the finger sits above it and the aim rises.
    EXPECT_LT(snipe->angleX, snipe->openAngle.x);

    // The drift keeps adding up while the finger rests.
    const glm::vec3 start = snipe->touchStartPos;
    Hold(0.1f);
    // A tenth of a second is three frames, and each adds the same drift again. The half-cycle
    // lasts at least one second, so the direction cannot turn in between.
    EXPECT_NEAR(snipe->touchStartPos.y, start.y + 3 * expectY, 1e-3f);
}

TEST_F(SnipeControllerTest, FireRayGoesThroughTheScreenCentreWhateverTheFinger) {
    OpenReady();
    Down({300.0f, 700.0f});
    Hold(0.4f);
    ASSERT_EQ(State(), State::Armed);
    // Placed only after the scope has opened and turned, so that it stands on the centre line the
    // shot will take.
    FakeTarget* centre = TargetAhead(30.0f, "Enemy1");
    // Another target right under the finger (off the centre).
    const engine::Ray fingerRay = GameCamera()->ScreenPointToRay({300.0f, 700.0f});
    engine::GameObject* side = engine::GameObject::Create("Enemy2");
    // Zoomed to 22°, this point lies about 2 units from the centre line at a distance of 30, so
    // the 0.5 sphere cannot catch a centred shot by accident.
    side->GetTransform()->SetPosition(fingerRay.GetPoint(30.0f));
    auto* sideTarget = side->AddComponent<FakeTarget>();
    engine::GameObject* sideHead = engine::GameObject::Create("Head", side);
    sideHead->SetLayer(engine::LayerMask::NameToLayer("Target"));
    sideHead->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);

    Up();
    ASSERT_EQ(centre->shots.size(), 1u);
    EXPECT_EQ(centre->shots[0]->GetGameObject()->Name(), "Head");
    EXPECT_TRUE(sideTarget->shots.empty());
    EXPECT_EQ(State(), State::Firing);
    // ShootBg is already there without any shot; Fire is what the lift adds.
    EXPECT_EQ(Sounds(), "ShootBg Fire");
    EXPECT_EQ(Count(TakeLog(), "Haptics: MediumImpact"), 1);
}

TEST_F(SnipeControllerTest, TriggerCollidersAndOtherLayersDoNotStopTheShot) {
    OpenReady();
    Down(kScreenCentre);
    Hold(0.4f);
    FakeTarget* target = TargetAhead(40.0f, "Enemy1");
    // A person's contact trigger on the target layer, nearer than the head...
    FakeTarget* ghost = TargetAhead(25.0f, "Person1", 1.0f);
    // At 25 units the ghost is nearer than the target at 40, so a ray that counted triggers would
    // stop here and the real target would get no shot.
    ghost->GetGameObject()->FindChildPath("Head")->GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
    Up();
    ASSERT_EQ(target->shots.size(), 1u);
    EXPECT_TRUE(ghost->shots.empty());
}

TEST_F(SnipeControllerTest, AShotOutsideTheTargetLayerHitsNothingButStillRecoilsAndSounds) {
    OpenReady();
    EventCounter fired(GameEventType::OnFire);
    Down(kScreenCentre);
    Hold(0.4f);
    FakeTarget* wall = TargetAhead(30.0f, "Wall");
    // Only the collider's layer changes: the wall still stands in the line of fire, but outside
    // the controller's Target mask.
    wall->GetGameObject()->FindChildPath("Head")->SetLayer(0);
    Up();
    EXPECT_TRUE(wall->shots.empty());
    EXPECT_EQ(Sounds(), "ShootBg Fire");
    EXPECT_EQ(Count(TakeLog(), "Haptics: MediumImpact"), 1);
    // OnFire comes at the end of the recoil, not with the lift, so the count is read only after
    // this wait.
    Seconds(0.35f);
    EXPECT_EQ(fired.count, 1);
}

// Measured from the lift, the recoil is still running at 0.13 s, the scope is closing by 0.33 s,
// the reload sound has come by 0.58 s and the controller is idle by 0.68 s. The zoom-in before it
// is complete within 0.3 s.
TEST_F(SnipeControllerTest, StatesOfOneShotInOrderWithRecoilReloadAndZoomOut) {
    OpenReady();
    EventCounter fired(GameEventType::OnFire);
    EXPECT_EQ(State(), State::Idle);
    Down(kScreenCentre);
    EXPECT_EQ(State(), State::Zooming);
    Hold(0.3f);
    EXPECT_EQ(State(), State::Armed);
    EXPECT_NEAR(GameCamera()->FieldOfView(), 22.0f, 1e-4f);
    const float pitch = Aim().x;
    Up();
    EXPECT_EQ(State(), State::Firing);
    Seconds(0.13f);
    // Halfway through the recoil the aim has kicked up by nearly 2 degrees.
    EXPECT_LT(Aim().x, pitch - 1.5f);
    EXPECT_EQ(fired.count, 0);
    Seconds(0.2f);
    EXPECT_EQ(fired.count, 1);
    EXPECT_EQ(State(), State::Closing);
    // Reloading belongs to the closing, not to the shot, so it must not have sounded yet when the
    // closing begins.
    EXPECT_EQ(Sounds().find("Reloading"), std::string::npos);
    Seconds(0.25f);
    EXPECT_NE(Sounds().find("Reloading"), std::string::npos);
    Seconds(0.1f);
    EXPECT_EQ(State(), State::Idle);
    EXPECT_NEAR(GameCamera()->FieldOfView(), 55.0f, 1e-4f);
    EXPECT_NEAR(Aim().x, 9.0f, 1e-3f);
    EXPECT_NEAR(Aim().y, 0.0f, 1e-3f);
}

TEST_F(SnipeControllerTest, LiftingBeforeTheZoomEndsZoomsOutWithoutShotOrSound) {
    OpenReady();
    FakeTarget* target = TargetAhead(30.0f);
    Down(kScreenCentre);
    // Shorter than the zoom, so the scope is not armed yet and the lift goes straight to closing.
    Hold(0.1f);
    Up();
    EXPECT_TRUE(target->shots.empty());
    EXPECT_EQ(Sounds(), "ShootBg");
    EXPECT_EQ(State(), State::Closing);
    Seconds(0.35f);
    EXPECT_EQ(State(), State::Idle);
    EXPECT_NEAR(GameCamera()->FieldOfView(), 55.0f, 1e-4f);
    EXPECT_EQ(Count(TakeLog(), "Haptics: MediumImpact"), 0);
}

TEST_F(SnipeControllerTest, CancelZoneHoldsUntilTheRayFindsNothing) {
    OpenReady();
    FakeTarget* target = TargetAhead(30.0f);
    // A second UI collider away from the cancel zone tells "left the zone" apart from "the ray
    // hits nothing"; only the latter clears the cancel.
    UiCollider("other", {200.0f, 240.0f});
    Down(kScreenCentre);
    Hold(0.4f);
    SnipeController* snipe = Snipe();
    ShootGamePanel* hud = Hud();
    Move(CancelZone());
    EXPECT_TRUE(snipe->oncancel);
    EXPECT_TRUE(hud->cancelImg->Enabled());
    // Onto another collider: still cancelling.
    Move({200.0f, 240.0f});
    EXPECT_TRUE(snipe->oncancel);
    // Where the ray hits nothing: cleared.
    Move({540.0f, 1500.0f});
    EXPECT_FALSE(snipe->oncancel);
    EXPECT_FALSE(hud->cancelImg->Enabled());
    // Back on the zone and lifted there: no shot.
    Move(CancelZone());
    // Lifting while cancelling closes the scope without firing and also resets the flag, so the
    // next gesture starts without it.
    Up();
    EXPECT_TRUE(target->shots.empty());
    EXPECT_FALSE(snipe->oncancel);
    EXPECT_EQ(State(), State::Closing);
    EXPECT_EQ(Sounds(), "ShootBg");
}

TEST_F(SnipeControllerTest, WithoutAimingAllowedALiftIsIgnored) {
    OpenReady();
    FakeTarget* target = TargetAhead(30.0f);
    Down(kScreenCentre);
    Hold(0.4f);
    // Taken away while armed: the lift then neither fires nor closes, and the scope stays open
    // until something else closes it, as the lost game does in a later test.
    Snipe()->canSnipe = false;
    Up();
    EXPECT_TRUE(target->shots.empty());
    EXPECT_EQ(State(), State::Armed);
    Seconds(1.0f);
    EXPECT_EQ(State(), State::Armed);
}

TEST_F(SnipeControllerTest, ATouchThatBeginsOnAHudButtonNeverZoomsNorFires) {
    OpenReady();
    FakeTarget* target = TargetAhead(30.0f);
    const glm::vec3 button = Hud()->tipsBtn->GetTransform()->Position();
    engine::OrvaneSdk::getInstance().setReady(false);  // the hint button asks for a video
    Down({button.x, button.y});
    Hold(0.5f);
    // The finger leaves the button for an empty spot, yet the scope stays shut: where the touch
    // began decides for the whole gesture.
    Move(kScreenCentre);
    Hold(0.2f);
    Up();
    EXPECT_EQ(State(), State::Idle);
    EXPECT_FLOAT_EQ(GameCamera()->FieldOfView(), 55.0f);
    EXPECT_TRUE(target->shots.empty());
}

TEST_F(SnipeControllerTest, TheDecisionClosesAGestureInProgressAfterAPause) {
    OpenReady();
    Down(kScreenCentre);
    Hold(0.4f);
    Manager()->LoseGame(nullptr);
    // Aiming is forbidden at once, but the scope closes only between 0.2 and 0.35 s later, without
    // waiting for the finger to lift.
    EXPECT_FALSE(Snipe()->canSnipe);
    Seconds(0.2f);
    EXPECT_EQ(State(), State::Armed);
    Seconds(0.15f);
    EXPECT_EQ(State(), State::Closing);
    // This late lift finds the scope already closing and must not disturb its way back to idle.
    Up();
    Seconds(0.35f);
    EXPECT_EQ(State(), State::Idle);
}

TEST_F(SnipeControllerTest, OnAPhoneTheFirstTouchDrivesTheScope) {
    // Set before the mission opens, because the controller is expected to know its platform by the
    // time it is ready.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    OpenReady();
    EXPECT_TRUE(Snipe()->isPhone);
    FakeTarget* target = TargetAhead(30.0f);
    Down(kScreenCentre);
    // The press frame only opens the scope; resting frames breathe.
    EXPECT_FLOAT_EQ(Snipe()->breathDirect.y, 0.0f);
    Hold(0.4f);
    // The vertical drift is drawn between -0.15 and -0.05, never zero, so a nonzero value proves
    // that breathing has begun.
    EXPECT_NE(Snipe()->breathDirect.y, 0.0f);
    Up();
    EXPECT_EQ(target->shots.size(), 1u);
}

}  // namespace
}  // namespace missiontest
