/*
 * Fits a root canvas's rectangle to the screen and derives the scale that its layout is drawn at.
 * The setters store a value and mark the canvas dirty; Refresh does the work later, when that flag
 * is set or the screen size differs from the last fitted one. Awake adds the canvas to a shared
 * list of handles, which RefreshAll prunes of dead entries and then walks.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Handle.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A function-local static exists from its first use, whatever the order of static initialisation.
std::vector<Handle<Canvas>>& Live() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}
}  // namespace

float Canvas::ScaleFactor() const {
    if (IsRootCanvas()) {
        return scale_;
    }
    // Refresh skips nested canvases, so their own scale_ does not follow the screen.
    const Canvas* root = Of(GetGameObject());
    return root ? root->scale_ : scale_;
}

void Canvas::SetReferenceResolution(glm::vec2 size) {
    referenceResolution_ = size;
    dirty_ = true;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f);
    dirty_ = true;
}

void Canvas::SetMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    dirty_ = true;
}

bool Canvas::IsRootCanvas() const {
    const GameObject* object = GetGameObject();
    for (const GameObject* o = object ? object->Parent() : nullptr; o != nullptr; o = o->Parent()) {
        if (ComponentKind::Find<Canvas>(o, ComponentKind::kCanvas) != nullptr) {
            return false;
        }
    }
    return true;
}

float Canvas::ComputeScale(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode, float match) {
    // Refresh divides by the result, so a zero or negative size yields 1 instead of a zero or
    // infinite scale.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    const glm::vec2 ratio = screen / reference;
    switch (mode) {
        case ScreenMatchMode::Expand:
            return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink:
            return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float logWidth = std::log2(ratio.x);
    const float logHeight = std::log2(ratio.y);
    // In log space opposite ratios cancel: 2 and 0.5 at match 0.5 give logs 1 and -1, midpoint 0,
    // scale 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.0f, 1.0f));
}

void Canvas::Refresh() {
    const glm::ivec2 screen{Screen::Width(), Screen::Height()};
    if (!dirty_ && screen == fittedScreen_) {
        return;
    }
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    // Leaves before dirty_ is cleared, so a pending fit stays pending until the canvas is a root
    // with a RectTransform.
    if (rect == nullptr || !IsRootCanvas()) {
        return;
    }
    fittedScreen_ = screen;
    dirty_ = false;
    scale_ = ComputeScale(glm::vec2(screen), referenceResolution_, matchMode_, matchWidthOrHeight_);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    // Size times scale equals the screen. A 2160×4800 screen under Expand has ratios 2 and 2.5, so
    // the scale is 2 and the size 1080×2400.
    rect->SetSizeDelta(glm::vec2(screen) / scale_);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetLocalScale({scale_, scale_, 1.0f});
}

void Canvas::RefreshAll() {
    auto& live = Live();
    std::erase_if(live, [](const Handle<Canvas>& c) { return !c; });
    for (const Handle<Canvas>& c : live) {
        c->Refresh();
    }
}

Canvas* Canvas::Of(const GameObject* object) {
    Canvas* found = nullptr;
    for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
        if (Canvas* c = ComponentKind::Find<Canvas>(o, ComponentKind::kCanvas)) {
            // Overwritten on the way up, so the topmost canvas wins, not the nearest.
            found = c;
        }
    }
    return found;
}

void Canvas::Awake() {
    Live().emplace_back(this);
    dirty_ = true;
    Refresh();
}

void Canvas::OnEnable() { Refresh(); }

}  // namespace engine

#include "engine/scene/ComponentRegistry.h"

namespace engine {

bool EnumFromName(const std::string& name, ScreenMatchMode& out) {
    static const std::pair<const char*, ScreenMatchMode> kNames[] = {
        {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
        {"Expand", ScreenMatchMode::Expand},
        {"Shrink", ScreenMatchMode::Shrink}};
    // The match is exact and case-sensitive; an unknown name leaves out untouched.
    for (const auto& [n, v] : kNames) {
        if (name == n) {
            out = v;
            return true;
        }
    }
    return false;
}

namespace {
const bool canvasRegistered = ComponentRegistry::Register<Canvas>("Canvas", [](auto& t) {
    t.Setter("referenceResolution", &Canvas::SetReferenceResolution)
        .Setter("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight)
        .Setter("screenMatchMode", &Canvas::SetMatchMode);
});
}  // namespace

}  // namespace engine
