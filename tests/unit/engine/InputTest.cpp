// The pointer as touches and mouse button 0: phases and edges frame by frame.
#include <optional>

#include "EngineFixture.h"

namespace enginetest {
namespace {

using engine::Input;
using engine::TouchPhase;

// One row of a pointer script: pressed and position are fed in, the rest is what must be read back
// after one frame. Rows without movement can leave out delta.
struct PointerFrame {
    bool pressed;
    glm::vec2 position;
    std::optional<TouchPhase> phase;  // none: no touch this frame
    bool down;
    bool held;
    bool up;
    glm::vec2 delta{0.0f};
};

class InputTest : public EngineFixture {
protected:
    static void Play(const std::vector<PointerFrame>& frames) {
        for (size_t i = 0; i < frames.size(); ++i) {
            const PointerFrame& f = frames[i];
            SCOPED_TRACE(testing::Message() << "frame " << i + 1);
            // The pointer is fed before the frame because the new state is taken over at the
            // frame's start.
            Input::SetPointer(f.pressed, f.position);
            Frames(1);
            if (f.phase) {
                // A fatal check, so GetTouch(0) is not reached without a touch; it leaves Play and
                // skips the remaining rows.
                ASSERT_EQ(Input::TouchCount(), 1);
                const engine::Touch touch = Input::GetTouch(0);
                EXPECT_EQ(touch.phase, *f.phase);
                EXPECT_EQ(touch.position, f.position);
                EXPECT_EQ(touch.deltaPosition, f.delta);
            } else {
                EXPECT_EQ(Input::TouchCount(), 0);
            }
            EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
            EXPECT_EQ(Input::GetMouseButton(0), f.held);
            EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
            EXPECT_FALSE(Input::GetMouseButton(1));
            EXPECT_EQ(Input::MousePosition(), f.position);
        }
    }
};

// The touch outlasts the button by one frame: on release it is still there as Ended while held is
// already false. The delta is the change since the previous frame, (30, 5) - (10, 10) = (20, -5),
// but a new press at (200, 300) reports zero despite the jump from (30, 5).
TEST_F(InputTest, PressHoldMoveAndReleaseGiveTouchPhasesAndButtonEdges) {
    Play({
        {false, {10, 10}, std::nullopt, false, false, false},
        {true, {10, 10}, TouchPhase::Began, true, true, false},
        {true, {10, 10}, TouchPhase::Stationary, false, true, false},
        {true, {30, 5}, TouchPhase::Moved, false, true, false, {20, -5}},
        {true, {30, 5}, TouchPhase::Stationary, false, true, false},
        {false, {30, 5}, TouchPhase::Ended, false, false, true},
        {false, {30, 5}, std::nullopt, false, false, false},
        // A new press somewhere else begins with no movement.
        {true, {200, 300}, TouchPhase::Began, true, true, false},
        {false, {200, 300}, TouchPhase::Ended, false, false, true},
    });
}

TEST_F(InputTest, StateIsAppliedAtTheNextFrameStartNotWhenFed) {
    Input::SetPointer(true, {5, 5});
    // PointerPressed reflects what was fed straight away, whereas buttons and touches change only
    // once a frame starts.
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, CancelledPressReportsCanceledOnce) {
    Input::SetPointer(true, {5, 5});
    // Two frames take the press past its Began frame, so the cancel meets a touch that is already
    // held.
    Frames(2);
    Input::CancelPointer();
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A press and release fed before one frame start: the press gets that frame, the release the
// next, and moves fed while pressed keep only the last position.
TEST_F(InputTest, EdgesFedWithinOneFrameEachGetAFrame) {
    // The second call moves the pointer while pressed, so the press frame reports (7, 9) and the
    // first position is never seen.
    Input::SetPointer(true, {5, 5});
    Input::SetPointer(true, {7, 9});
    Input::SetPointer(false, {7, 9});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(7, 9));
    // The release was held back for this frame; applied together with the press, a quick tap would
    // show no separate edges. The touch is gone one frame later.
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace enginetest
