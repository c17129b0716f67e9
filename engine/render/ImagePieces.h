#pragma once
// Where the parts of a UI image go, as fractions of its rectangle and of its texture: the
// nine slices of a sliced sprite (corners kept at their pixel size, edges and middle
// stretched) and the centred area of a sprite that keeps its aspect ratio. Pure geometry,
// shared by the renderer and its tests.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class ImagePieces {
public:
    // One quad: its area on the rectangle (u0, v0, u1, v1 in 0..1 from the bottom-left) and
    // the part of the texture drawn there (s0, t0, s1, t1).
    struct Piece {
        glm::vec4 area;
        glm::vec4 texture;
    };

    // The slices of a sprite with a border (left, bottom, right, top, in sprite pixels, which
    // are canvas units) in a rectangle of a size in canvas units. Borders wider than the
    // rectangle shrink together; empty slices are left out.
    static std::vector<Piece> Sliced(glm::vec2 rectSize, glm::vec2 spriteSize, glm::vec4 border);
    // The area a sprite covers when it keeps its aspect ratio, centred in the rectangle.
    static glm::vec4 Fitted(glm::vec2 rectSize, glm::vec2 spriteSize);
};

}  // namespace engine
