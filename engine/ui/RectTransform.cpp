/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position, and
 * reads those values from JSON. The layout setters store a value and call Relayout, which asks the
 * parent for its rectangle, derives this one and passes a changed shape down to the UI children.
 * SetLocalPosition runs the other way and works out the anchored position from a point. Rect first
 * climbs through the UI parents, so a change of parent is noticed before the size is used.
 */
#include "engine/ui/RectTransform.h"

#include <map>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/TransformKinds.h"
#include "engine/ui/ComponentKind.h"

namespace engine {

namespace {
// Null for a missing object or a plain Transform; the kind flag is what makes the static_cast
// valid.
RectTransform* RectOf(GameObject* object) {
    Transform* t = object ? object->GetTransform() : nullptr;
    return t != nullptr && (ComponentKind::Of(*t) & ComponentKind::kRect) != 0 ? static_cast<RectTransform*>(t) : nullptr;
}

// A template's "rect" block: the rectangle's fields, its scale and rotation.
void ReadRect(const nlohmann::json& j, RectTransform& r, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) {
        ctx.Fail(path, "expected an object");
    }
    using Setter = void (RectTransform::*)(glm::vec2);
    static const std::map<std::string, Setter> setters = {
        {"anchorMin", &RectTransform::SetAnchorMin},
        {"anchorMax", &RectTransform::SetAnchorMax},
        {"pivot", &RectTransform::SetPivot},
        {"anchoredPosition", &RectTransform::SetAnchoredPosition},
        {"sizeDelta", &RectTransform::SetSizeDelta},
        {"offsetMin", &RectTransform::SetOffsetMin},
        {"offsetMax", &RectTransform::SetOffsetMax},
    };
    // Anchors and pivot first, so that the position and size apply to the final frame; the
    // edge offsets last, as they adjust the position and size.
    for (const char* key : {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition", "offsetMin", "offsetMax"}) {
        if (j.contains(key)) {
            glm::vec2 v;
            FieldCodec<glm::vec2>::Read(j.at(key), v, ctx, path + "." + key);
            (r.*setters.at(key))(v);
        }
    }
    // Second pass for scale, rotation and unknown keys; layout keys were applied above, so they
    // match the setters map and pass through.
    for (const auto& [key, value] : j.items()) {
        if (key == "scale") {
            glm::vec3 v;
            FieldCodec<glm::vec3>::Read(value, v, ctx, path + "." + key);
            r.SetLocalScale(v);
        } else if (key == "rotation") {
            glm::quat q;
            FieldCodec<glm::quat>::Read(value, q, ctx, path + "." + key);
            r.SetLocalRotation(q);
        } else if (setters.find(key) == setters.end()) {
            ctx.Fail(path + "." + key, "unknown rect field");
        }
    }
    r.UpdateLayout();
}

// UI objects are made with a RectTransform, and a template's "rect" block is read into it.
const bool rectKindRegistered = TransformKinds::RegisterRect(
    []() -> std::unique_ptr<Transform> { return Component::Make<RectTransform>(); },
    [](Transform& transform, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        auto* rect = dynamic_cast<RectTransform*>(&transform);
        if (rect == nullptr) {
            ctx.Fail(path, "the template's root is not a UI object");
        }
        ReadRect(j, *rect, ctx, path);
    });
}  // namespace

void RectTransform::SetAnchorMin(glm::vec2 v) {
    anchorMin_ = v;
    Relayout();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    anchorMax_ = v;
    Relayout();
}

void RectTransform::SetPivot(glm::vec2 v) {
    pivot_ = v;
    Relayout();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    Relayout();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    sizeDelta_ = v;
    Relayout();
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // The size shrinks by change while the pivot moves by its share, which leaves the upper-right
    // corner in place. With pivot 0.5, size delta 100 and position 0, moving the offset from -50
    // to -30 gives size delta 80 and position 10; the upper offset is still 50.
    const glm::vec2 change = v - OffsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (glm::vec2(1.0f) - pivot_);
    Relayout();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    // Mirror case: the size grows by change and the pivot moves by change × pivot, so the
    // lower-left corner stays.
    const glm::vec2 change = v - OffsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const glm::vec2 parentSize = ParentRect().Size();
    // Takes off what the anchors already span: in a 400-wide parent, anchors 0.25 and 0.75 span
    // 200, so a width of 300 needs a size delta of 100.
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    Relayout();
}

UIRect RectTransform::Rect() {
    UpdateLayout();
    return CachedRect();
}

void RectTransform::GetLocalCorners(std::array<glm::vec3, 4>& corners) {
    const UIRect r = Rect();
    corners[0] = {r.x, r.y, 0.0f};
    corners[1] = {r.x, r.y + r.height, 0.0f};
    corners[2] = {r.x + r.width, r.y + r.height, 0.0f};
    corners[3] = {r.x + r.width, r.y, 0.0f};
}

void RectTransform::GetWorldCorners(std::array<glm::vec3, 4>& corners) {
    GetLocalCorners(corners);
    const glm::mat4 toWorld = LocalToWorldMatrix();
    for (glm::vec3& c : corners) {
        c = glm::vec3(toWorld * glm::vec4(c, 1.0f));
    }
}

void RectTransform::SetLocalPosition(const glm::vec3& p) {
    GameObject* self = GetGameObject();
    GameObject* parent = self ? self->Parent() : nullptr;
    const UIRect parentRect = ParentRect();
    // Needs an earlier layout to have a size to keep. A 100-wide rectangle with anchors 0 and 1,
    // moved under a 300-wide parent, gets a size delta of -200.
    if (laidOut_ && layoutParent_ != parent) {
        // Moved under another parent keeping its place in the world: keep its size as well.
        sizeDelta_ = size_ - parentRect.Size() * (anchorMax_ - anchorMin_);
    }
    const glm::vec2 anchorPoint =
        parentRect.Min() + parentRect.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
    // In a 200-wide parent with pivot 0.5, anchors at 0 put the anchor point at -100, so a local x
    // of 30 becomes an anchored x of 130.
    anchoredPosition_ = glm::vec2(p) - anchorPoint;
    const glm::vec2 oldSize = size_;
    size_ = parentRect.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    layoutParent_ = parent;
    laidOut_ = true;
    Transform::SetLocalPosition(p);
    // A move alone leaves the children's local layout valid, as it depends on this size and pivot
    // and not on the position.
    if (size_ != oldSize) {
        RelayoutChildren();
    }
}

void RectTransform::Update() {
    if (LayoutStale()) {
        UpdateLayout();
    }
}

// Detects only a first layout or a new parent; a parent that changes size pushes the change down
// itself through RelayoutChildren.
bool RectTransform::LayoutStale() const {
    const GameObject* self = GetGameObject();
    return !laidOut_ || layoutParent_ != (self ? self->Parent() : nullptr);
}

void RectTransform::UpdateLayout() {
    GameObject* self = GetGameObject();
    if (self == nullptr) {
        return;
    }
    if (RectTransform* parent = RectOf(self->Parent())) {
        parent->UpdateLayout();
    }
    if (LayoutStale()) {
        Relayout();
    }
}

UIRect RectTransform::ParentRect() {
    GameObject* self = GetGameObject();
    RectTransform* parent = self ? RectOf(self->Parent()) : nullptr;
    return parent ? parent->Rect() : UIRect{};
}

void RectTransform::Relayout() {
    GameObject* self = GetGameObject();
    if (self == nullptr) {
        // Still being built by its object: there is no parent yet, so the rectangle is its own.
        size_ = sizeDelta_;
        // This path leaves laidOut_ alone, so a rectangle not laid out before still counts as
        // stale once it has an object.
        return;
    }
    const UIRect parentRect = ParentRect();
    const glm::vec2 oldSize = size_;
    const glm::vec2 span = anchorMax_ - anchorMin_;
    // With anchors 0 and 1 in a 400-wide parent, a size delta of -20 gives a width of 380.
    size_ = parentRect.Size() * span + sizeDelta_;
    const glm::vec2 anchorPoint = parentRect.Min() + parentRect.Size() * (anchorMin_ + span * pivot_);
    const glm::vec2 p = anchorPoint + anchoredPosition_;
    // Marked current before the children are laid out: they ask for this rectangle through
    // ParentRect, and a stale mark would start this layout again from inside itself.
    layoutParent_ = self->Parent();
    laidOut_ = true;
    const glm::vec3 current = LocalPosition();
    // Calls the base version, as the override would derive the anchored position back from p; z is
    // not part of the layout and is kept.
    if (current.x != p.x || current.y != p.y) {
        Transform::SetLocalPosition({p, current.z});
    }
    // Children depend on this size and pivot; a pivot change moves their frame too, so they
    // are laid out again whenever the rectangle's corners relative to the pivot may differ.
    if (size_ != oldSize || pivotLaidOut_ != pivot_) {
        pivotLaidOut_ = pivot_;
        RelayoutChildren();
    }
}

void RectTransform::RelayoutChildren() {
    for (const auto& child : GetGameObject()->Children()) {
        if (RectTransform* rect = RectOf(child.get())) {
            rect->Relayout();
        }
    }
}

}  // namespace engine
