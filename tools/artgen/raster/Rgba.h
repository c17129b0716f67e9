#pragma once
// A colour with straight (not premultiplied) alpha, components in [0, 1]. Small helpers mix,
// lighten and darken colours so palettes can be written as a few base tones.
#include <cstdint>

namespace art {

class Rgba {
public:
    float r = 0, g = 0, b = 0, a = 0;

    // Transparent black.
    constexpr Rgba() = default;
    // A colour from its components.
    constexpr Rgba(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // A colour from 0xRRGGBB and an alpha.
    static constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    // A colour from hue (turns, wraps), saturation and value.
    static Rgba Hsv(float hue, float saturation, float value, float alpha = 1.0f);
    // Linear mix of every component, t = 0 gives a.
    static Rgba Mix(const Rgba& a, const Rgba& b, float t);

    // Mixed towards white by t.
    Rgba Lighter(float t) const;
    // Mixed towards black by t.
    Rgba Darker(float t) const;
    // The same colour with another alpha.
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The same colour with its alpha multiplied.
    Rgba Faded(float factor) const { return {r, g, b, a * factor}; }
    // Grey of the same luminance mixed back by t (t = 1 is fully grey).
    Rgba Desaturated(float t) const;
};

}  // namespace art
