// The tween creators: each drives the right value, rotations take the asked-for way, shakes
// come back to rest.
#include <algorithm>
#include <cmath>

#include "TweenFixture.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

using engine::CameraTweens;
using engine::Ease;
using engine::RotateMode;
using engine::Transform;
using engine::Tweens;
using engine::UiTweens;

namespace {

class TweensTest : public TweenFixture {};

// The tween starts at yaw 0, and SameRotation compares where the object faces, so yaws that differ
// by full turns count as equal.
struct RotationCase {
    RotateMode mode;
    float endYaw;
    int frame;          // of a 1 s linear tween at 30 frames per second
    float expectedYaw;  // where the object faces then
};

TEST_F(TweensTest, RotationTakesTheShortestWayOrEveryFullTurn) {
    // Expected yaw is the travel times frame / 30. Fast to 270 travels -90, so half way it faces
    // -45, which is 315; FastBeyond360 travels all 270 and faces 135. For 720 the yaw is 120 at
    // frame 5 and 240 at frame 10; at frame 15 it would be 360, which looks like no motion at all.
    const RotationCase cases[] = {
        {RotateMode::Fast, 270.0f, 15, 315.0f},           // a quarter turn back, not three forward
        {RotateMode::FastBeyond360, 270.0f, 15, 135.0f},  // the numbers, forward
        {RotateMode::Fast, 720.0f, 10, 0.0f},             // already there: no motion
        {RotateMode::FastBeyond360, 720.0f, 5, 120.0f},   // two full spins
        {RotateMode::FastBeyond360, 720.0f, 10, 240.0f},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.endYaw << (c.mode == RotateMode::Fast ? " fast" : " beyond 360")
                                        << " frame " << c.frame);
        Transform* t = NewTransform();
        Tweens::LocalRotate(t, {0.0f, c.endYaw, 0.0f}, 1.0f, c.mode).SetEase(Ease::Linear);
        Frames(c.frame);
        EXPECT_TRUE(SameRotation(t->LocalRotation(), Transform::EulerToQuat({0.0f, c.expectedYaw, 0.0f})))
            << "yaw " << t->LocalEulerAngles().y;
        // Fills up to 30 frames, so each case is also checked at its end, whichever way it turned.
        Frames(30 - c.frame);
        EXPECT_TRUE(SameRotation(t->LocalRotation(), Transform::EulerToQuat({0.0f, c.endYaw, 0.0f})));
        engine::World::Get().Clear();
    }
}

TEST_F(TweensTest, WorldRotationAndMoveAreInWorldSpace) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->GetTransform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    parent->GetTransform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
    Transform* child = engine::GameObject::Create("Child", parent)->GetTransform();
    // Rotation and position are separate tweens on one transform and must run side by side without
    // ending each other.
    Tweens::Rotate(child, {0.0f, 180.0f, 0.0f}, 1.0f);
    Tweens::Move(child, {1.0f, 2.0f, 3.0f}, 1.0f);
    Frames(30);
    EXPECT_TRUE(SameRotation(child->Rotation(), Transform::EulerToQuat({0.0f, 180.0f, 0.0f})));
    // The parent already turns by 90, so a world yaw of 180 leaves 90 for the child. Had the tween
    // written 180 as the local yaw, the child would face 270 in the world.
    EXPECT_TRUE(SameRotation(child->LocalRotation(), Transform::EulerToQuat({0.0f, 90.0f, 0.0f})));
    const glm::vec3 p = child->Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 3.0f, 1e-4f);
}

TEST_F(TweensTest, ShakeRotationSwingsAboutTheShakenAxisAndEndsAtTheStart) {
    // Fixes the random sequence, so the swing and its largest angle are the same on every run.
    engine::Random::Seed(7);
    Transform* t = NewTransform();
    // A start away from zero shows whether the shake is added to the present rotation or replaces
    // it.
    t->SetLocalEulerAngles({10.0f, 20.0f, 0.0f});
    const glm::quat start = t->LocalRotation();
    Tweens::ShakeRotation(t, 1.0f, {0.0f, 0.0f, 30.0f});
    float largest = 0.0f;
    // Stops one frame before the end; the thirtieth frame is checked apart, as the return to rest.
    for (int frame = 0; frame < 29; ++frame) {
        Frames(1);
        // Only the roll is shaken: the offset from the start stays about the forward axis.
        const glm::quat offset = glm::inverse(start) * t->LocalRotation();
        const glm::vec3 euler = Transform::QuatToEuler(offset);
        // Brings the angle into the range around zero, so that 350 counts as a swing of -10 and
        // can be held against the 30 degree strength.
        const float roll = euler.z > 180.0f ? euler.z - 360.0f : euler.z;
        // Same idea for the unshaken axes: 359.99 becomes -0.01, so a tiny negative angle passes
        // as near zero.
        EXPECT_NEAR(std::fmod(euler.x + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-2f);
        EXPECT_NEAR(std::fmod(euler.y + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-2f);
        EXPECT_LE(std::abs(roll), 30.0f + 1e-3f);
        largest = std::max(largest, std::abs(roll));
    }
    // Without this a shake that never moves would pass the checks above.
    EXPECT_GT(largest, 3.0f);
    Frames(1);
    const glm::quat end = t->LocalRotation();
    // Compared part by part and not with SameRotation, so the sign of the quaternion has to match
    // the start too.
    EXPECT_NEAR(end.w, start.w, 1e-6f);
    EXPECT_NEAR(end.x, start.x, 1e-6f);
    EXPECT_NEAR(end.y, start.y, 1e-6f);
    EXPECT_NEAR(end.z, start.z, 1e-6f);
}

TEST_F(TweensTest, EachCreatorLandsOnItsEndValue) {
    engine::GameObject* ui = engine::GameObject::Create("Ui", nullptr, true);
    auto* rect = dynamic_cast<engine::RectTransform*>(ui->GetTransform());
    // The cast gives null if the object was made without a rect transform; the test must stop
    // before the pointer is used.
    ASSERT_NE(rect, nullptr);
    auto* image = ui->AddComponent<engine::Image>();
    auto* group = ui->AddComponent<engine::CanvasGroup>();
    auto* scroll = ui->AddComponent<engine::ScrollRect>();
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    Transform* t = NewTransform();
    engine::GameObject* tinted = engine::GameObject::Create("Tinted");
    // Fade and Color both change an image's colour, so Color gets an image of its own and the
    // alpha-only check on the first one stays meaningful.
    auto* tint = tinted->AddComponent<engine::Image>();

    UiTweens::Fade(image, 0.25f, 1.0f);
    UiTweens::Fade(group, 0.0f, 1.0f);
    UiTweens::VerticalNormalizedPos(scroll, 0.0f, 1.0f);
    UiTweens::AnchorPos(rect, {40.0f, -60.0f}, 1.0f);
    CameraTweens::FieldOfView(camera, 30.0f, 1.0f);
    UiTweens::Color(tint, {1.0f, 0.5f, 0.0f, 0.5f}, 1.0f);
    Tweens::Scale(t, 3.0f, 1.0f);
    Tweens::LocalMoveY(t, -4.0f, 1.0f);
    Frames(30);

    EXPECT_EQ(image->GetColor(), engine::Color(1.0f, 1.0f, 1.0f, 0.25f));  // only the alpha fades
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(40.0f, -60.0f));
    EXPECT_EQ(camera->FieldOfView(), 30.0f);
    EXPECT_EQ(tint->GetColor(), engine::Color(1.0f, 0.5f, 0.0f, 0.5f));
    EXPECT_EQ(t->LocalScale(), glm::vec3(3.0f));
    // The move drives y alone; x and z must keep their zero.
    EXPECT_EQ(t->LocalPosition(), glm::vec3(0.0f, -4.0f, 0.0f));
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}

TEST_F(TweensTest, RelativeEndIsAnOffsetFromTheStart) {
    Transform* t = NewTransform();
    t->SetLocalPosition({1.0f, 1.0f, 0.0f});
    Tweens::LocalMove(t, {2.0f, 0.0f, -1.0f}, 1.0f).SetRelative().SetDelay(0.5f);
    // 1/3 s, still inside the 0.5 s delay, so the position set next is the one the offset is added
    // to.
    Frames(10);
    t->SetLocalPosition({4.0f, 1.0f, 0.0f});  // the offset counts from where the tween starts
    // 60 frames in all are 2 s, past the end at 1.5 s. The end is (4, 1, 0) + (2, 0, -1); counted
    // from the position at creation, x would be 3.
    Frames(50);
    EXPECT_EQ(t->LocalPosition(), glm::vec3(6.0f, 1.0f, -1.0f));
}

}  // namespace
