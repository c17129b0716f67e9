/*
 * Splits the anchor's number into a column and a row of a 3 by 3 grid and places a line's top-left
 * corner from them, with y growing upwards.
 */
#include "engine/render/TextPlacement.h"

#include "engine/ui/Text.h"

namespace engine {

glm::vec2 TextPlacement::LineTopLeft(TextAnchor anchor, glm::vec2 rectSize, float blockHeight, float lineAdvance,
                                     int index, float lineWidth) {
    const int column = static_cast<int>(anchor) % 3;  // left, centre, right
    const int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
    float top = rectSize.y;
    if (row == 1) {
        // With a height of 100 and a block of 40 the top is 70, leaving 30 above and below.
        top = (rectSize.y + blockHeight) * 0.5f;
    } else if (row == 2) {
        top = blockHeight;
    }
    float x = 0.0f;
    if (column == 1) {
        x = (rectSize.x - lineWidth) * 0.5f;
    } else if (column == 2) {
        x = rectSize.x - lineWidth;
    }
    return {x, top - static_cast<float>(index) * lineAdvance};
}

}  // namespace engine
