#pragma once
// The building block of the tween creators: a tween of one value of a component, read and
// written through two functions, bound to the component so it dies with it. The creators of
// each module's own components (transforms here, widgets in ui/, cameras in render/) are built
// on it, so the tween module needs to know none of those components.
#include <memory>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class ComponentTween {
public:
    // Exact at both ends: k = 0 gives a, k = 1 gives b.
    template <typename T>
    static T Mix(const T& a, const T& b, float k) {
        return a * (1.0f - k) + b * k;
    }

    // Starts a tween of target (owned by the manager) with an ease.
    static TweenHandle Launch(Object* target, float duration, Tween::Starter starter, Ease ease = Ease::Default) {
        auto tween = std::make_shared<Tween>(target, duration, std::move(starter));
        tween->SetEase(ease);
        return TweenManager::Add(std::move(tween));
    }

    // A tween of one value of a component: get(const C&) reads it, set(C&, T) writes it; the
    // start is read when the tween starts. A null target gives an empty handle.
    template <typename C, typename T, typename Get, typename Set>
    static TweenHandle Value(C* target, Get get, Set set, const T& end, float duration) {
        if (target == nullptr) {
            return {};
        }
        const Handle<C> handle(target);
        Tween::Starter starter = [handle, get, set, end](bool relative) -> Tween::Applier {
            C* component = handle.Get();
            if (component == nullptr) {
                return {};
            }
            const T start = get(*component);
            const T to = relative ? start + end : end;
            return [handle, set, start, to](float k) {
                if (C* c = handle.Get()) {
                    set(*c, Mix(start, to, k));
                }
            };
        };
        return Launch(target, duration, std::move(starter));
    }
};

}  // namespace engine
