/*
 * Answers what the canvas groups on an object and its ancestors allow, by walking up the parent
 * chain at each query. Nothing is cached per object; instead a counter shared by all groups moves
 * when a flag is set or a group is enabled or disabled, so callers can tell when an earlier answer
 * may be stale.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentKind.h"

namespace engine {

namespace {
// Unsigned, so it wraps on overflow; compare it for inequality, not order.
unsigned g_flagsVersion = 0;

// The enabled groups on an object, visited for each object up the chain until fn says stop.
template <typename Fn>
void ForEachGroup(const GameObject* object, Fn&& fn) {
    for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            // Tests the component's own enabled state; whether its object is active is not
            // considered.
            if ((ComponentKind::Of(*c) & ComponentKind::kCanvasGroup) != 0 && c->Enabled()) {
                if (!fn(static_cast<const CanvasGroup&>(*c))) {
                    return;
                }
            }
        }
    }
}
}  // namespace

// NaN is caught first because its comparisons are false and clamp would pass it through. Alpha
// does not move the flags version.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetBlocksRaycasts(bool on) {
    blocksRaycasts_ = on;
    ++g_flagsVersion;
}

void CanvasGroup::SetInteractable(bool on) {
    interactable_ = on;
    ++g_flagsVersion;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Nested groups at 0.5 and 0.5 give 0.25.
        alpha *= g.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.blocksRaycasts_;
        // Stops at the first group that refuses; walking on would let a permissive group higher up
        // overwrite the false.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.interactable_;
        return allowed;
    });
    return allowed;
}

unsigned CanvasGroup::FlagsVersion() { return g_flagsVersion; }

void CanvasGroup::OnEnable() { ++g_flagsVersion; }
void CanvasGroup::OnDisable() { ++g_flagsVersion; }

}  // namespace engine

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool canvasGroupRegistered = ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](auto& t) {
    t.Setter("alpha", &CanvasGroup::SetAlpha)
        .Setter("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Setter("interactable", &CanvasGroup::SetInteractable);
});
}  // namespace
}  // namespace engine
