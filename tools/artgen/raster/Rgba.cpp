/*
 * Converts hue to RGB and derives tones by mixing towards white, black or grey. The tone helpers
 * give their target the colour's own alpha, so Mix leaves the alpha as it was.
 */
#include "raster/Rgba.h"

#include <cmath>

namespace art {

Rgba Rgba::Hsv(float hue, float saturation, float value, float alpha) {
    const float h = (hue - std::floor(hue)) * 6.0f;
    // Hue -0.25 wraps to 0.75, so h is 4.5: sector 4, f = 0.5. A tiny negative hue can round to h
    // = 6, which the remainder returns to sector 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation);
    const float q = value * (1 - saturation * f);
    const float t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0: return {value, t, p, alpha};
        case 1: return {q, value, p, alpha};
        case 2: return {p, value, t, alpha};
        case 3: return {p, q, value, alpha};
        case 4: return {t, p, value, alpha};
        default: return {value, p, q, alpha};
    }
}

Rgba Rgba::Mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Rgba::Lighter(float t) const { return Mix(*this, Rgba(1, 1, 1, a), t); }

Rgba Rgba::Darker(float t) const { return Mix(*this, Rgba(0, 0, 0, a), t); }

Rgba Rgba::Desaturated(float t) const {
    const float grey = 0.299f * r + 0.587f * g + 0.114f * b;
    return Mix(*this, Rgba(grey, grey, grey, a), t);
}

}  // namespace art
