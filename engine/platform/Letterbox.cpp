/*
 * Computes where a render target sits in a drawable and maps drawable points back through the same
 * scale and offsets. Sizes below 1 are raised to 1, so Fit's divisions have no zero divisor.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int renderWidth, int renderHeight, int drawableWidth, int drawableHeight) {
    Letterbox box;
    box.renderWidth = std::max(renderWidth, 1);
    box.renderHeight = std::max(renderHeight, 1);
    const int dw = std::max(drawableWidth, 1);
    const int dh = std::max(drawableHeight, 1);
    // The smaller ratio makes both sides fit: 100x50 in 200x200 gives min(2, 4) = 2, so a 200x100
    // picture at x 0, y 50.
    box.scale = std::min(static_cast<float>(dw) / static_cast<float>(box.renderWidth),
                         static_cast<float>(dh) / static_cast<float>(box.renderHeight));
    box.width = std::clamp(static_cast<int>(std::lround(static_cast<float>(box.renderWidth) * box.scale)), 1, dw);
    box.height = std::clamp(static_cast<int>(std::lround(static_cast<float>(box.renderHeight) * box.scale)), 1, dh);
    box.x = (dw - box.width) / 2;
    box.y = (dh - box.height) / 2;
    return box;
}

glm::vec2 Letterbox::ToRender(glm::vec2 drawableFromTopLeft, int drawableHeight) const {
    // Flips y first, since the box offsets count from the bottom.
    const float fromBottom = static_cast<float>(drawableHeight) - drawableFromTopLeft.y;
    const float rx = (drawableFromTopLeft.x - static_cast<float>(x)) / scale;
    const float ry = (fromBottom - static_cast<float>(y)) / scale;
    return {std::clamp(rx, 0.0f, static_cast<float>(renderWidth)), std::clamp(ry, 0.0f, static_cast<float>(renderHeight))};
}

}  // namespace engine
