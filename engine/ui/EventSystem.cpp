/*
 * Turns touch 0 into press, drag, release and click events for UI objects, and finds which
 * graphics lie under a point. Process refreshes the canvases, then uses the touch phase to choose
 * among Press, Move and Release, which share one static pointer state. Press and Release cast into
 * the trees through Caster to find the front object, and ExecuteEvents picks and runs the
 * handlers. Press records the targets that Move and Release later rely on, so it has to come
 * first.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct PointerState {
    PointerEventData data;
    bool pressed = false;
    float dragThreshold = 10.0f;
};

PointerState& Pointers() {
    static PointerState s;
    return s;
}

// Whether a screen point lies in a rectangle placed in the world by a matrix (any rotation or
// mirroring within the screen plane).
bool Inside(const glm::mat4& toWorld, const UIRect& r, glm::vec2 p) {
    // Written as a negated comparison so that NaN sizes are rejected along with zero and negative
    // ones.
    if (!(r.width > 0.0f) || !(r.height > 0.0f)) {
        return false;
    }
    // Only x and y matter on the screen.
    const auto onScreen = [&toWorld](float x, float y) {
        return glm::vec2(toWorld[0][0] * x + toWorld[1][0] * y + toWorld[3][0],
                         toWorld[0][1] * x + toWorld[1][1] * y + toWorld[3][1]);
    };
    // The corners go round the outline in order, since the test below treats neighbours as edges.
    const glm::vec2 corners[4] = {
        onScreen(r.x, r.y),
        onScreen(r.x, r.y + r.height),
        onScreen(r.x + r.width, r.y + r.height),
        onScreen(r.x + r.width, r.y),
    };
    bool anyPositive = false;
    bool anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a = corners[i];
        const glm::vec2 b = corners[(i + 1) % 4];
        // The sign tells which side of the edge the point is on. For a 100×50 rectangle at the
        // origin, point (10, 10) gives -500, -4000, -4500 and -1000, so it is inside; (150, 10)
        // gives -7500 on the first edge but +2500 on the third, so it is outside.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
    }
    // A zero counts for neither side, so a point on an edge is inside. When all four are zero, as
    // with a scale of 0, the rectangle has collapsed and holds nothing.
    return !(anyPositive && anyNegative) && (anyPositive || anyNegative);
}

// The child's local-to-world matrix from its parent's. UI rarely rotates, and an unrotated
// child needs only its scale and offset applied, a fraction of a full matrix product.
glm::mat4 ChildToWorld(const glm::mat4& parentToWorld, const Transform& t) {
    const glm::quat q = t.LocalRotation();
    // An exact comparison is enough: a near-identity rotation just takes the full product.
    if (q.w != 1.0f || q.x != 0.0f || q.y != 0.0f || q.z != 0.0f) {
        return parentToWorld * t.LocalMatrix();
    }
    const glm::vec3 s = t.LocalScale();
    glm::mat4 m;
    m[0] = parentToWorld[0] * s.x;
    m[1] = parentToWorld[1] * s.y;
    m[2] = parentToWorld[2] * s.z;
    m[3] = parentToWorld * glm::vec4(t.LocalPosition(), 1.0f);
    return m;
}

// Walks the UI trees front to back, collecting hits (or stopping at the first one).
class Caster {
public:
    Caster(glm::vec2 point, std::vector<RaycastResult>* out) : point_(point), out_(out) {}

    // Visits every rectangle root, the latest first; returns whether anything was hit.
    bool Run() {
        // Gathered into a list first so that the roots can be walked backwards.
        std::vector<GameObject*> roots;
        World::Get().ForEachRoot([&](GameObject* root) {
            if ((ComponentKind::Of(*root->GetTransform()) & ComponentKind::kRect) != 0) {
                roots.push_back(root);
            }
            return true;
        });
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
            if (!Visit(*it, glm::mat4(1.0f))) {
                break;
            }
        }
        return hits_ > 0;
    }

private:
    // Returns false to stop the walk (first hit found when only one is wanted).
    bool Visit(GameObject* o, const glm::mat4& parentToWorld) {
        // Returning true skips this subtree but lets the walk go on. ActiveSelf suffices because
        // an inactive ancestor has already ended the descent.
        if (!o->ActiveSelf() || o->IsDestroying()) {
            return true;
        }
        Transform* t = o->GetTransform();
        auto* rect = (ComponentKind::Of(*t) & ComponentKind::kRect) != 0 ? static_cast<RectTransform*>(t) : nullptr;
        // Must precede the matrix and the CachedRect read below, or the hit test could use an
        // outdated layout.
        if (rect != nullptr && rect->LayoutStale()) {
            rect->UpdateLayout();
        }
        const glm::mat4 toWorld = ChildToWorld(parentToWorld, *t);
        Graphic* graphic = nullptr;
        bool masks = false;
        for (const auto& c : o->Components()) {
            Component* component = c.get();
            if (component == t || !component->Enabled()) {
                continue;
            }
            const unsigned kind = ComponentKind::Of(*component);
            // No hit is recorded until after this loop, so the group hides its own object's
            // graphic too, whatever the order of the components.
            if ((kind & ComponentKind::kCanvasGroup) != 0 && !static_cast<CanvasGroup*>(component)->BlocksRaycasts()) {
                return true;
            }
            if ((kind & ComponentKind::kRectMask) != 0) {
                masks = true;
            } else if ((kind & ComponentKind::kGraphic) != 0 && graphic == nullptr) {
                if (auto* g = static_cast<Graphic*>(component); g->RaycastTarget()) {
                    graphic = g;
                }
            }
        }
        const bool inside = rect != nullptr && (masks || graphic != nullptr) && Inside(toWorld, rect->CachedRect(), point_);
        // A miss on the mask drops the object and its whole subtree, so with nested masks the
        // point must lie inside each of them.
        if (masks && !inside) {
            return true;
        }
        const auto& children = o->Children();
        // Children go last to first and before this object's own graphic, which yields
        // front-to-back order. The decrement inside the condition keeps the unsigned index valid,
        // also for an empty list.
        for (size_t i = children.size(); i-- > 0;) {
            if (!Visit(children[i].get(), toWorld)) {
                return false;
            }
        }
        if (graphic != nullptr && inside) {
            if (out_ != nullptr) {
                RaycastResult hit;
                hit.gameObject = o;
                hit.graphic = graphic;
                hit.index = hits_;
                hit.screenPosition = point_;
                out_->push_back(std::move(hit));
            }
            ++hits_;
            // Without an output list one hit settles the question, and false unwinds the whole
            // walk.
            return out_ != nullptr;
        }
        return true;
    }

    glm::vec2 point_;
    std::vector<RaycastResult>* out_;
    int hits_ = 0;
};

RaycastResult FrontHit(glm::vec2 point) {
    std::vector<RaycastResult> hits;
    // Needs the list even for a single hit, because a Caster without one counts hits but does not
    // say which object was hit.
    Caster(point, &hits).Run();
    return hits.empty() ? RaycastResult{} : hits.front();
}

void Press(glm::vec2 position) {
    PointerState& s = Pointers();
    // Starts from fresh data so that nothing from the previous press, such as dragging or the
    // click count, carries over.
    s.data = PointerEventData{};
    PointerEventData& d = s.data;
    d.position = position;
    d.pressPosition = position;
    d.eligibleForClick = true;
    d.pointerCurrentRaycast = FrontHit(position);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    s.pressed = true;
    GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();
    d.rawPointerPress = hit;
    // The drag target is looked up separately from the press target, so a button inside a
    // draggable parent can have both.
    d.pointerDrag = ExecuteEvents::GetEventHandler(hit, HandlerKind::Drag);
    d.pointerPress = ExecuteEvents::GetEventHandler(hit, HandlerKind::PointerDown);
    if (GameObject* down = d.pointerPress.Get()) {
        ExecuteEvents::Execute(down, d, HandlerKind::PointerDown);
    } else {
        // With no pointer-down handler in the chain, the click handler becomes the pressed object,
        // so that Release can still match it for a click.
        d.pointerPress = ExecuteEvents::GetEventHandler(hit, HandlerKind::PointerClick);
    }
}

void Move(glm::vec2 position) {
    PointerEventData& d = Pointers().data;
    d.delta = position - d.position;
    d.position = position;
    GameObject* drag = d.pointerDrag.Get();
    if (drag == nullptr) {
        return;
    }
    // Measured from the press position, not per frame: with a threshold of 10, moves of 6 and then
    // 5 in one direction add up to 11 and start the drag on the second.
    if (!d.dragging && glm::distance(position, d.pressPosition) >= Pointers().dragThreshold) {
        d.dragging = true;
        ExecuteEvents::Execute(drag, d, HandlerKind::BeginDrag);
        // An object that is both pressed and dragged keeps its press and stays eligible for a
        // click.
        if (GameObject* press = d.pointerPress.Get(); press != drag) {
            // The drag takes the pointer over: the pressed object is let go without a click.
            d.eligibleForClick = false;
            // Cleared before the call, so Release does not send a second pointer-up.
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
            ExecuteEvents::Execute(press, d, HandlerKind::PointerUp);
        }
    }
    if (d.dragging && (d.delta.x != 0.0f || d.delta.y != 0.0f)) {
        // The target is read again because the BeginDrag handler may have changed it; Execute
        // accepts null.
        ExecuteEvents::Execute(d.pointerDrag.Get(), d, HandlerKind::Drag);
    }
}

void Release(glm::vec2 position, bool mayClick) {
    PointerState& s = Pointers();
    s.pressed = false;
    PointerEventData& d = s.data;
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = FrontHit(position);
    GameObject* press = d.pointerPress.Get();
    GameObject* drag = d.dragging ? d.pointerDrag.Get() : nullptr;
    // Decided before any handler runs, as a pointer-up handler could alter the tree. The press
    // target must itself be the nearest click handler under the release point.
    const bool click = mayClick && d.eligibleForClick && press != nullptr &&
                       ExecuteEvents::GetEventHandler(d.pointerCurrentRaycast.gameObject.Get(),
                                                      HandlerKind::PointerClick) == press;
    d.eligibleForClick = false;
    ExecuteEvents::Execute(press, d, HandlerKind::PointerUp);
    if (click) {
        d.clickCount = 1;
        ExecuteEvents::Execute(press, d, HandlerKind::PointerClick);
    }
    if (drag != nullptr) {
        ExecuteEvents::Execute(drag, d, HandlerKind::EndDrag);
    }
    // Cleared after the handlers, so they still see the drag and press targets in the event data.
    d.dragging = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    Caster(screenPoint, &hits).Run();
    return hits;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    Caster(eventData.position, &results).Run();
}

bool EventSystem::IsPointerOverUI(glm::vec2 screenPoint) { return Caster(screenPoint, nullptr).Run(); }

void EventSystem::Process() {
    // Comes first so that the casts below meet rectangles fitted to the current screen size.
    Canvas::RefreshAll();
    PointerState& s = Pointers();
    if (Input::TouchCount() == 0) {
        if (s.pressed) {
            // The touch vanished without an end phase: the press is closed at its last position,
            // without a click.
            Release(s.data.position, false);
        }
        return;
    }
    const Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            if (s.pressed) {
                Release(s.data.position, false);
            }
            Press(touch.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!s.pressed) {
                // A touch already under way with no press recorded, for example after Reset,
                // starts one here.
                Press(touch.position);
            } else {
                Move(touch.position);
            }
            break;
        case TouchPhase::Ended:
            if (s.pressed) {
                // Moving first lets the last stretch start a drag, and so cancel a click on
                // another object, before the release is judged.
                Move(touch.position);
                Release(touch.position, true);
            }
            break;
        case TouchPhase::Canceled:
            if (s.pressed) {
                Release(touch.position, false);
            }
            break;
    }
}

void EventSystem::Reset() {
    // The drag threshold lies outside the event data and survives a reset.
    Pointers().data = PointerEventData{};
    Pointers().pressed = false;
}

const PointerEventData& EventSystem::Pointer() { return Pointers().data; }

float EventSystem::DragThreshold() { return Pointers().dragThreshold; }

// Negative and NaN values become 0, at which a drag begins on the first Move after the press, even
// without motion.
void EventSystem::SetDragThreshold(float pixels) { Pointers().dragThreshold = pixels > 0.0f ? pixels : 0.0f; }

bool EventSystem::Install() {
    Input::SetPointerOverUIHook([](glm::vec2 point) { return IsPointerOverUI(point); });
    return true;
}

namespace {
// The initialiser runs Install during static initialisation; the value itself carries no
// information.
const bool installed = EventSystem::Install();
}  // namespace

}  // namespace engine
