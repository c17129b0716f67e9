#pragma once
// Where the lines of a laid-out text go inside its rectangle: the block of lines is aligned
// top, middle or bottom, and each line left, centre or right, as the text's anchor says.
// Pure geometry in pixels from the rectangle's bottom-left corner, shared by the renderer and
// its tests.
#include <glm/vec2.hpp>

namespace engine {

enum class TextAnchor;

class TextPlacement {
public:
    // The top-left corner of line `index` (width lineWidth) in a rectangle of a size, for a
    // block of blockHeight pixels whose baselines are lineAdvance apart.
    static glm::vec2 LineTopLeft(TextAnchor anchor, glm::vec2 rectSize, float blockHeight, float lineAdvance,
                                 int index, float lineWidth);
};

}  // namespace engine
