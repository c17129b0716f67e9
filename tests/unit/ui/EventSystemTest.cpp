// UI ray casts and pointer dispatch: front-to-back order, what takes part, taps reaching only
// the front-most element, clicks needing the release over the same object, handlers run on one
// object alone, and buttons that cannot be used.
#include <string>
#include <vector>

#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::Button;
using engine::EventSystem;
using engine::GameObject;

// Checks which UI objects a screen point hits and which handlers a pointer event then reaches.
// Some tests ask the ray cast or the handler dispatch directly; the others drive the pointer,
// through Tap or by setting its state and running a frame. Names turns hits into strings in their
// given order, front-most first, and writes a placeholder for an object that no longer exists.
// Later siblings and later canvases lie in front, so the order in which a test creates its objects
// is part of what it checks.
std::vector<std::string> Names(const std::vector<engine::RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) {
        names.push_back(h.gameObject ? h.gameObject->Name() : "(dead)");
    }
    return names;
}

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, RaycastOrdersHitsFrontToBack) {
    GameObject* canvas = MakeCanvas();
    GameObject* back = Panel("Back", canvas, {500, 500}, {400, 400});
    // Child positions count from the parent's lower-left corner: Back starts at (300, 300), so
    // this child is centred on (500, 500) as well.
    Panel("BackChild", back, {200, 200}, {100, 100});
    Panel("Front", canvas, {500, 500}, {100, 100});
    Panel("Elsewhere", canvas, {900, 1500}, {100, 100});
    GameObject* overlay = MakeCanvas();
    overlay->SetName("Overlay");
    Panel("OverlayPanel", overlay, {500, 500}, {50, 50});

    EXPECT_EQ(Names(EventSystem::RaycastAll({500, 500})),
              (std::vector<std::string>{"OverlayPanel", "Front", "BackChild", "Back"}));
    // (360, 360) lies inside Back, which spans 300 to 700, but outside BackChild and Front, which
    // span 450 to 550.
    EXPECT_EQ(Names(EventSystem::RaycastAll({360, 360})), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(EventSystem::RaycastAll({100, 100}).empty());
}

TEST_F(EventSystemTest, OnlyActiveEnabledRaycastTargetsOutsideBlockingGroupsAreHit) {
    GameObject* canvas = MakeCanvas();
    Panel("Kept", canvas, {500, 500}, {400, 400});
    Panel("Hidden", canvas, {500, 500}, {400, 400})->SetActive(false);
    GameObject* hiddenParent = Widget("HiddenParent", canvas, {500, 500}, {400, 400});
    Panel("UnderHidden", hiddenParent, {200, 200}, {400, 400});
    hiddenParent->SetActive(false);
    Panel("NotATarget", canvas, {500, 500}, {400, 400})->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Panel("Disabled", canvas, {500, 500}, {400, 400})->GetComponent<engine::Image>()->SetEnabled(false);
    GameObject* group = Panel("Group", canvas, {500, 500}, {400, 400});
    // The group's flag takes out both its own panel and the child below it, so neither Group nor
    // InGroup may appear in the hits.
    group->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    Panel("InGroup", group, {200, 200}, {400, 400});
    GameObject* label = Widget("Label", canvas, {500, 500}, {400, 400});
    label->AddComponent<engine::Text>()->SetRaycastTarget(true);
    Widget("NoGraphic", canvas, {500, 500}, {400, 400});

    EXPECT_EQ(Names(EventSystem::RaycastAll({500, 500})), (std::vector<std::string>{"Label", "Kept"}));
    EXPECT_TRUE(EventSystem::IsPointerOverUI({500, 500}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI({50, 50}));
}

TEST_F(EventSystemTest, ATapOnAButtonCoveredByALaterSiblingDoesNotReachIt) {
    GameObject* canvas = MakeCanvas();
    int clicks = 0;
    CountingButton("Covered", canvas, {500, 500}, {200, 200}, &clicks);
    Panel("Cover", canvas, {500, 500}, {300, 300});

    Tap({500, 500});

    EXPECT_EQ(clicks, 0);
    // The tap still counts as being on the UI, because the cover was hit even though it has no
    // click handler.
    EXPECT_TRUE(engine::Input::IsPointerOverUI());
}

TEST_F(EventSystemTest, ATapReachesTheButtonBehindItsOwnPictureAndCaption) {
    GameObject* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = CountingButton("Button", canvas, {500, 500}, {200, 200}, &clicks);
    // The icon spans 475 to 525 on both axes, so the first tap hits it and the click has to climb
    // to the parent's handler, while (420, 420) misses it and hits the button directly.
    Panel("Icon", button->GetGameObject(), {100, 100}, {50, 50});

    Tap({500, 500});  // on the icon, a child without handlers
    Tap({420, 420});  // on the button's own image

    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverTheObjectThatWasPressed) {
    GameObject* canvas = MakeCanvas();
    int left = 0;
    int right = 0;
    CountingButton("Left", canvas, {300, 500}, {200, 200}, &left);
    CountingButton("Right", canvas, {700, 500}, {200, 200}, &right);

    // The press lands on Left and the release on Right; neither gets a click, since both halves
    // must belong to the same object.
    Tap({300, 500}, {700, 500});
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);

    Tap({300, 500}, {50, 50});  // released over nothing
    EXPECT_EQ(left, 0);

    Tap({300, 500}, {350, 540});  // moved, but still over the same button
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
}

TEST_F(EventSystemTest, ExecuteRunsOneKindOnOneObjectEvenWhenCovered) {
    GameObject* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = CountingButton("Covered", canvas, {500, 500}, {200, 200}, &clicks);
    GameObject* icon = Panel("Icon", button->GetGameObject(), {100, 100}, {50, 50});
    Panel("Cover", canvas, {500, 500}, {300, 300});

    // The dispatch works on the object it is given, so Cover in front makes no difference. The
    // same event data is used for both calls because the button counts one press per event: the
    // second call still returns true, but clicks stays at 1 until new data arrives.
    engine::PointerEventData data;
    data.position = {500, 500};
    EXPECT_TRUE(engine::ExecuteEvents::Execute(button->GetGameObject(), data, engine::HandlerKind::Submit));
    EXPECT_TRUE(engine::ExecuteEvents::Execute(button->GetGameObject(), data, engine::HandlerKind::PointerClick));
    EXPECT_EQ(clicks, 1);  // a submit and a click of one event press once
    engine::PointerEventData another;
    EXPECT_TRUE(engine::ExecuteEvents::Execute(button->GetGameObject(), another, engine::HandlerKind::PointerClick));
    EXPECT_EQ(clicks, 2);
    // On one object alone: the icon's parent is not asked.
    EXPECT_FALSE(engine::ExecuteEvents::Execute(icon, data, engine::HandlerKind::PointerClick));
    EXPECT_FALSE(engine::ExecuteEvents::Execute(nullptr, data, engine::HandlerKind::PointerClick));
    EXPECT_EQ(clicks, 2);
}

// Passes every press it takes on to the objects behind it, like the tutorial's cover.
class PassThrough : public engine::Component, public engine::IPointerDownHandler {
public:
    const char* TypeName() const override { return "PassThrough"; }
    // Casts again at the press position and skips the hit this press was delivered for, so the
    // cover neither lists itself nor submits to itself. Each other hit is recorded front to back,
    // whether or not it handles a submit, and gets the same event data.
    void OnPointerDown(engine::PointerEventData& data) override {
        for (const auto& hit : EventSystem::RaycastAll(data.position)) {
            if (!(hit.gameObject == data.pointerCurrentRaycast.gameObject)) {
                reached.push_back(hit.gameObject->Name());
                engine::ExecuteEvents::Execute(hit.gameObject.Get(), data, engine::HandlerKind::Submit);
            }
        }
    }
    std::vector<std::string> reached;
};

TEST_F(EventSystemTest, APressHandlerSeesItsOwnHitAndCanPassItOn) {
    GameObject* canvas = MakeCanvas();
    int lower = 0;
    int upper = 0;
    CountingButton("Lower", canvas, {500, 500}, {300, 300}, &lower);
    CountingButton("Upper", canvas, {500, 500}, {200, 200}, &upper);
    // The cover fills the whole 1080×1920 canvas and is created last, so it is the front-most hit
    // and gets the press.
    auto* cover = Panel("Cover", canvas, {540, 960}, {1080, 1920})->AddComponent<PassThrough>();

    engine::Input::SetPointer(true, {500, 500});
    Frames(1);

    // No release was sent: both clicks come from the submits inside the press handler. They share
    // one event data object, so the once-per-event rule must hold per button and not across
    // buttons.
    EXPECT_EQ(cover->reached, (std::vector<std::string>{"Upper", "Lower"}));
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
}

TEST_F(EventSystemTest, AButtonThatCannotBeUsedTakesNoClickButStillBlocks) {
    GameObject* canvas = MakeCanvas();
    int behind = 0;
    int off = 0;
    int grouped = 0;
    CountingButton("Behind", canvas, {300, 500}, {300, 300}, &behind);
    Button* disabled = CountingButton("Off", canvas, {300, 500}, {200, 200}, &off);
    // Off spans 200 to 400 across and lies inside Behind, which spans 150 to 450, so a tap that
    // leaked through would be counted in behind.
    disabled->SetInteractable(false);
    Button* inGroup = CountingButton("Grouped", canvas, {800, 500}, {200, 200}, &grouped);
    auto* group = inGroup->GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);

    Tap({300, 500});
    Tap({800, 500});
    EXPECT_EQ(off, 0);
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(grouped, 0);

    // Disabled looks grey and desaturated; that clears with the state.
    auto* image = disabled->GetComponent<engine::Image>();
    EXPECT_EQ(image->TintColor(), Button::kDisabledTint);
    EXPECT_FLOAT_EQ(image->Saturation(), Button::kDisabledSaturation);
    EXPECT_FLOAT_EQ(inGroup->GetComponent<engine::Image>()->Saturation(), Button::kDisabledSaturation);
    disabled->SetInteractable(true);
    group->SetInteractable(true);
    Frames(1);
    EXPECT_EQ(image->TintColor(), Button::kNormalTint);
    EXPECT_FLOAT_EQ(inGroup->GetComponent<engine::Image>()->Saturation(), 1.0f);

    Tap({300, 500});
    Tap({800, 500});
    EXPECT_EQ(off, 1);
    EXPECT_EQ(grouped, 1);
}

TEST_F(EventSystemTest, APressedButtonSquashesAndDarkensUntilReleased) {
    GameObject* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = CountingButton("Button", canvas, {500, 500}, {200, 200}, &clicks);
    // A starting scale other than 1 shows that the press multiplies the object's own scale and
    // that the release puts back exactly 1.5 and not 1.
    button->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.0f});

    engine::Input::SetPointer(true, {500, 500});
    Frames(1);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1.5f * Button::kPressedScale);
    EXPECT_EQ(button->GetComponent<engine::Image>()->TintColor(), Button::kPressedTint);
    EXPECT_EQ(clicks, 0);

    engine::Input::SetPointer(false, {500, 500});
    Frames(1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(button->GetTransform()->LocalScale(), glm::vec3(1.5f, 1.5f, 1.0f));
    EXPECT_EQ(button->GetComponent<engine::Image>()->TintColor(), Button::kNormalTint);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ListenersRunInOrderAndCanBeRemoved) {
    GameObject* canvas = MakeCanvas();
    std::vector<int> calls;
    Button* button = Panel("Button", canvas, {500, 500}, {200, 200})->AddComponent<Button>();
    button->AddListener([&] { calls.push_back(1); });
    const int second = button->AddListener([&] { calls.push_back(2); });
    button->AddListener([&] { calls.push_back(3); });
    button->RemoveListener(second);

    Tap({500, 500});
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));

    button->RemoveAllListeners();
    Tap({500, 500});
    // The size stays at the two calls from the first tap, so the second tap ran no listener.
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace uitest
