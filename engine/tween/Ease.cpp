#include "engine/tween/Ease.h"

// tweeny's headers assume these are already included.
#include <array>
#include <cstdint>

#include <tweeny/easing.h>

namespace engine {

namespace {

struct NamedEase {
    const char* name;
    Ease ease;
};

constexpr NamedEase kNames[] = {
    {"Linear", Ease::Linear},       {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
    {"InExpo", Ease::InExpo},       {"OutBounce", Ease::OutBounce}, {"InOutBack", Ease::InOutBack},
    {"OutQuad", Ease::OutQuad},
};

// tweeny's curves evaluated on the 0 -> 1 range, where they are correct.
float Curve(Ease ease, float t) {
    using tweeny::easing;
    switch (ease) {
        case Ease::Linear: return easing::linear.run(t, 0.0f, 1.0f);
        case Ease::InCubic: return easing::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic: return easing::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo: return easing::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce: return easing::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack: return easing::backInOut.run(t, 0.0f, 1.0f);
        case Ease::OutQuad: return easing::quadraticOut.run(t, 0.0f, 1.0f);
    }
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The end points are pinned: some curves miss them slightly (exponential-in gives 0.001 at 0),
    // and a tween must land exactly on its start and end values. NaN counts as the start.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Curve(ease, t);
}

bool EaseFromName(const std::string& name, Ease& ease) {
    for (const NamedEase& entry : kNames) {
        if (name == entry.name) {
            ease = entry.ease;
            return true;
        }
    }
    return false;
}

const char* EaseName(Ease ease) {
    for (const NamedEase& entry : kNames) {
        if (entry.ease == ease) {
            return entry.name;
        }
    }
    return "OutQuad";
}

}  // namespace engine
