#pragma once
// Where the render target sits inside a window of another size: scaled to fit whole, centred,
// with bars on the two sides that are left over. Also maps window pixels back to render
// pixels (origin bottom-left), which is how the mouse reaches the game.
#include <glm/vec2.hpp>

namespace engine {

struct Letterbox {
    int x = 0;  // lower-left corner of the picture in the drawable, pixels from the bottom-left
    int y = 0;
    int width = 0;
    int height = 0;
    float scale = 1.0f;  // drawable pixels per render pixel
    int renderWidth = 0;
    int renderHeight = 0;

    // The fit of a render target into a drawable area (both in pixels).
    static Letterbox Fit(int renderWidth, int renderHeight, int drawableWidth, int drawableHeight);
    // A point in drawable pixels measured from the top-left (as window systems report the
    // mouse) as render pixels from the bottom-left, clamped to the picture.
    glm::vec2 ToRender(glm::vec2 drawableFromTopLeft, int drawableHeight) const;
};

}  // namespace engine
