#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kTolerance = 1e-3f;

// The content's and the viewport's rectangles in viewport space. Content shorter than the
// viewport counts as grown about its pivot to the viewport's size, so it rests where its pivot
// puts it.
struct Frames {
    UIRect view;
    glm::vec2 contentMin{0.0f};
    glm::vec2 contentSize{0.0f};
    glm::vec2 hidden{0.0f};  // how much of the content the viewport cannot show
};

bool Measure(RectTransform* content, RectTransform* viewport, Frames& f) {
    if (content == nullptr || viewport == nullptr) {
        return false;
    }
    f.view = viewport->Rect();
    std::array<glm::vec3, 4> corners;
    content->GetWorldCorners(corners);
    const glm::mat4 toView = viewport->WorldToLocalMatrix();
    glm::vec2 lo(INFINITY);
    glm::vec2 hi(-INFINITY);
    for (const glm::vec3& c : corners) {
        const glm::vec2 p(toView * glm::vec4(c, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    f.contentMin = lo;
    f.contentSize = hi - lo;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = f.view.Size()[axis] - f.contentSize[axis];
        if (excess > 0.0f) {
            f.contentMin[axis] -= excess * content->Pivot()[axis];
            f.contentSize[axis] = f.view.Size()[axis];
        }
        f.hidden[axis] = f.contentSize[axis] - f.view.Size()[axis];
    }
    return std::isfinite(f.contentMin.x) && std::isfinite(f.contentMin.y);
}

// A point in the space of the content's parent (where its anchored position lives).
glm::vec2 InContentParent(const RectTransform* content, const glm::vec3& world) {
    const Transform* parent = content->Parent();
    return glm::vec2(parent ? parent->InverseTransformPoint(world) : world);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) {
        return v;
    }
    return dynamic_cast<RectTransform*>(GetTransform());
}

float ScrollRect::NormalizedPosition(int axis) const {
    Frames f;
    if (!Measure(content_.Get(), Viewport(), f) || f.hidden[axis] <= kTolerance) {
        return normalized_[axis];
    }
    return (f.view.Min()[axis] - f.contentMin[axis]) / f.hidden[axis];
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    position = std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
    normalized_[axis] = position;
    RectTransform* content = content_.Get();
    RectTransform* viewport = Viewport();
    Frames f;
    if (!Measure(content, viewport, f)) {
        return;
    }
    const float wantedMin = f.view.Min()[axis] - position * std::max(f.hidden[axis], 0.0f);
    glm::vec3 step(0.0f);
    step[axis] = wantedMin - f.contentMin[axis];
    if (std::fabs(step[axis]) < 1e-6f) {
        return;
    }
    // The move measured in the viewport, expressed where the anchored position lives.
    const glm::vec2 move = InContentParent(content, viewport->TransformPoint(step)) -
                           InContentParent(content, viewport->TransformPoint(glm::vec3(0.0f)));
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

float ScrollRect::VerticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }

void ScrollRect::Clamp() {
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) {
            continue;
        }
        Frames f;
        if (!Measure(content_.Get(), Viewport(), f)) {
            return;
        }
        if (f.hidden[axis] <= kTolerance) {
            SetNormalizedPosition(axis, normalized_[axis]);
            continue;
        }
        const float n = (f.view.Min()[axis] - f.contentMin[axis]) / f.hidden[axis];
        SetNormalizedPosition(axis, n);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    dragging_ = true;
    // From the press, so the content follows the finger exactly (the threshold is not lost).
    dragStartPointer_ = InContentParent(content, glm::vec3(eventData.pressPosition, 0.0f));
    dragStartContent_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (!dragging_ || content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    const glm::vec2 delta = InContentParent(content, glm::vec3(eventData.position, 0.0f)) - dragStartPointer_;
    glm::vec2 position = content->AnchoredPosition();
    if (horizontal_) {
        position.x = dragStartContent_.x + delta.x;
    }
    if (vertical_) {
        position.y = dragStartContent_.y + delta.y;
    }
    content->SetAnchoredPosition(position);
    Clamp();
    // Past an end the content stops; measuring from where it stopped makes it follow the finger
    // again as soon as the finger turns back.
    dragStartContent_ = content->AnchoredPosition() - delta;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine

#include "engine/scene/ComponentRegistry.h"

namespace engine {

bool ScrollRect::RegisterType() {
    return ComponentRegistry::Register<ScrollRect>("ScrollRect", [](auto& t) {
        t.Field("content", &ScrollRect::content_)
            .Field("viewport", &ScrollRect::viewport_)
            .Field("vertical", &ScrollRect::vertical_)
            .Field("horizontal", &ScrollRect::horizontal_);
    });
}

namespace {
const bool scrollRectRegistered = ScrollRect::RegisterType();
}  // namespace

}  // namespace engine
