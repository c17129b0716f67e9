// Rectangle layout: anchors, pivot, anchored position, size delta and edge offsets inside a
// parent's rectangle; world corners; layout following parent changes and re-parenting; and
// resizing about the pivot.
#include <array>

#include "UiFixture.h"

#include "game/core/Helper.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Checks where a rectangle ends up for given anchors, pivot, position and size, with corner values
// worked out by hand. The tests place children in a 1000×500 parent whose lower-left corner is the
// canvas origin, so parent coordinates and world pixels are the same numbers; the exception hangs
// its child under a plain object. Anchors are fractions of the parent, the anchored position moves
// the pivot relative to them, and the size delta is added to the anchor span. Corners are read
// right after a change, with no frame run in between.
class RectTransformTest : public UiFixture {
protected:
    // A parent 1000×500 whose rectangle starts at the canvas origin.
    GameObject* Parent() {
        // Widget puts the centre at (0, 0); moving the pivot to the lower-left corner then shifts
        // the rectangle to span (0, 0) to (1000, 500), because the anchored position stays where
        // it was.
        GameObject* parent = Widget("Parent", MakeCanvas(), {0.0f, 0.0f}, {1000.0f, 500.0f});
        Rect(parent)->SetPivot({0.0f, 0.0f});
        return parent;
    }
    static void ExpectCorners(RectTransform* r, glm::vec2 bottomLeft, glm::vec2 topRight) {
        std::array<glm::vec3, 4> c;
        r->GetWorldCorners(c);
        EXPECT_NEAR(c[0].x, bottomLeft.x, 1e-3f);
        EXPECT_NEAR(c[0].y, bottomLeft.y, 1e-3f);
        EXPECT_NEAR(c[1].x, bottomLeft.x, 1e-3f);
        EXPECT_NEAR(c[1].y, topRight.y, 1e-3f);
        EXPECT_NEAR(c[2].x, topRight.x, 1e-3f);
        EXPECT_NEAR(c[2].y, topRight.y, 1e-3f);
        EXPECT_NEAR(c[3].x, topRight.x, 1e-3f);
        EXPECT_NEAR(c[3].y, bottomLeft.y, 1e-3f);
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        glm::vec2 bottomLeft, topRight;
    };
    // Worked example, the last row: the anchors span 1000×500, so the size is 900×450. The pivot's
    // reference point in that span is (200, 350), the anchored position moves it to (205, 345),
    // and the lower-left corner is (205 - 0.2 × 900, 345 - 0.7 × 450) = (25, 30).
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {400, 200}, {600, 300}},
        {"top-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {10, 20}, {200, 100}, {510, 170}, {710, 270}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {890, 440}, {990, 490}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, 60}, {20, 220}, {980, 280}},
        {"stretched both", {0, 0}, {1, 1}, {0.2f, 0.7f}, {5, -5}, {-100, -50}, {25, 30}, {925, 480}},
    };
    GameObject* parent = Parent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* r = Rect(GameObject::Create(c.what, parent, true));
        r->SetAnchorMin(c.anchorMin);
        r->SetAnchorMax(c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchored);
        ExpectCorners(r, c.bottomLeft, c.topRight);
        const engine::UIRect local = r->Rect();
        EXPECT_NEAR(local.x, -c.pivot.x * local.width, 1e-3f);
        EXPECT_NEAR(local.width, c.topRight.x - c.bottomLeft.x, 1e-3f);
    }
}

TEST_F(RectTransformTest, EdgeOffsetsMoveOneCornerAndReadBack) {
    RectTransform* r = Rect(GameObject::Create("Stretch", Parent(), true));
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetPivot({0.25f, 0.75f});
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    ExpectCorners(r, {10, 20}, {970, 460});
    EXPECT_EQ(r->OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(r->OffsetMax(), glm::vec2(-30, -40));
    // The size delta is the upper-right offset minus the lower-left one: (-30 - 10, -40 - 20),
    // which leaves 960×440 of the parent.
    EXPECT_EQ(r->SizeDelta(), glm::vec2(-40, -60));

    r->SetOffsetMin({0, 0});  // the upper-right corner stays
    ExpectCorners(r, {0, 0}, {970, 460});
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentChangesSize) {
    GameObject* parent = Parent();
    RectTransform* fill = Rect(GameObject::Create("Fill", parent, true));
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({-20, -20});
    GameObject* corner = Widget("Corner", fill->GetGameObject(), {0, 0}, {10, 10});
    Rect(corner)->SetAnchorMin({1, 1});
    Rect(corner)->SetAnchorMax({1, 1});

    Rect(parent)->SetSizeDelta({600, 300});

    // Fill is the new 600×300 less 20 on each axis, 580×280 about the centre. Corner is anchored
    // to Fill's upper-right corner, so it has to follow through two levels: its centre is now
    // (590, 290).
    ExpectCorners(fill, {10, 10}, {590, 290});
    ExpectCorners(Rect(corner), {585, 285}, {595, 295});
}

TEST_F(RectTransformTest, ANonUiParentIsAnEmptyRectangleAtItsPosition) {
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetLocalPosition({100, 200, 0});
    RectTransform* r = Rect(GameObject::Create("Child", holder, true));
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});  // spans nothing
    r->SetSizeDelta({40, 20});
    r->SetAnchoredPosition({5, 5});
    // Both anchors fall on the holder's position (100, 200), so the size is just the delta and the
    // centre lies at (105, 205).
    ExpectCorners(r, {85, 195}, {125, 215});
}

TEST_F(RectTransformTest, SettingThePositionMovesTheAnchoredPosition) {
    RectTransform* r = Rect(Widget("W", Parent(), {100, 100}, {50, 50}));
    r->SetLocalPosition({30, 40, 0});
    EXPECT_EQ(r->AnchoredPosition(), glm::vec2(30, 40));
    r->SetPosition({300, 200, 0});
    EXPECT_EQ(r->AnchoredPosition(), glm::vec2(300, 200));
    ExpectCorners(r, {275, 175}, {325, 225});
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldRectangleOrTheLocalLayout) {
    GameObject* parent = Parent();
    GameObject* other = Widget("Other", parent, {500, 250}, {200, 200});
    RectTransform* kept = Rect(Widget("Kept", parent, {100, 100}, {50, 50}));
    RectTransform* local = Rect(Widget("Local", parent, {100, 100}, {50, 50}));

    kept->SetParent(other->GetTransform(), true);
    ExpectCorners(kept, {75, 75}, {125, 125});
    // Other's lower-left corner is at (400, 150), so the same world centre (100, 100) is now
    // (-300, -50) from it.
    EXPECT_EQ(kept->AnchoredPosition(), glm::vec2(-300, -50));

    local->SetParent(other->GetTransform(), false);
    EXPECT_EQ(local->AnchoredPosition(), glm::vec2(100, 100));
    ExpectCorners(local, {475, 225}, {525, 275});
    EXPECT_EQ(local->Position(), glm::vec3(500, 250, 0));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsIgnoresTheAnchorSpan) {
    RectTransform* r = Rect(GameObject::Create("Bar", Parent(), true));
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 0});
    r->SetPivot({0, 0});
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    EXPECT_EQ(r->Rect().Size(), glm::vec2(300, 40));
    // Across, the anchors already span 1000, so a width of 300 needs a delta of -700; upwards they
    // span 0 and the delta is the size itself.
    EXPECT_EQ(r->SizeDelta(), glm::vec2(-700, 40));
}

TEST_F(RectTransformTest, SetRectTransformSizeGrowsAboutThePivot) {
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot;
        glm::vec2 newSize;
        glm::vec2 bottomLeft, topRight;
    };
    // Every rectangle starts as 200×100 with its lower-left corner at (100, 100).
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 300}, {0, 0}, {400, 300}},
        {{0, 0}, {0, 0}, {0, 1}, {300, 400}, {100, -200}, {400, 200}},
        {{0, 0}, {0, 0}, {1, 0}, {100, 50}, {200, 100}, {300, 150}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {1000, 180}, {-300, 20}, {700, 200}},  // stretched across the top
    };
    GameObject* parent = Parent();
    for (const Case& c : cases) {
        RectTransform* r = Rect(GameObject::Create("Sized", parent, true));
        r->SetAnchorMin(c.anchorMin);
        r->SetAnchorMax(c.anchorMax);
        r->SetPivot(c.pivot);
        // Place the 200×100 start rectangle through its offsets from the anchors.
        const glm::vec2 anchorLow = c.anchorMin * glm::vec2(1000, 500);
        const glm::vec2 anchorHigh = c.anchorMax * glm::vec2(1000, 500);
        // For the top-stretched case the anchors lie at (0, 500) and (1000, 500), so the offsets
        // are (100, -400) and (-700, -300).
        r->SetOffsetMin(glm::vec2(100, 100) - anchorLow);
        r->SetOffsetMax(glm::vec2(300, 200) - anchorHigh);
        ASSERT_EQ(r->Rect().Size(), glm::vec2(200, 100));

        // The pivot's world point stays put: in the second row it is the upper-left corner (100,
        // 200), so a 300×400 rectangle reaches down to y -200.
        Helper::SetRectTransformSize(r, c.newSize);

        SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << "," << c.pivot.y);
        EXPECT_EQ(r->Rect().Size(), c.newSize);
        ExpectCorners(r, c.bottomLeft, c.topRight);
    }
    Helper::SetRectTransformSize(nullptr, {1, 1});  // nothing happens
}

}  // namespace
}  // namespace uitest
