#pragma once
// An advertising board: a framed picture from the billboard atlas (one of four posters), lit
// from within at night, on one or two posts or flat on a wall. Its origin is the foot of the
// posts (or the wall point under the board's middle); the picture faces +z.
//
// Template fields: "width", "height", "elevation" (bottom of the board above the origin),
// "image" (0 to 3), "posts" (0, 1 or 2), "face", "frame" (materials).
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Billboard : public WorldPiece {
public:
    const char* TypeName() const override { return "Billboard"; }
    // Builds the poster, its frame, posts and lamps.
    void Assemble(PieceAssembly& out) const override;
    // Adds a picture of the atlas (0 to 3) on the frame's +z face, min to max in x and y.
    static void AddPoster(PieceAssembly& out, const glm::mat4& frame, const glm::vec2& min, const glm::vec2& max,
                          float z, int image, const MaterialSlot& face);

    float width = 6.0f;
    float height = 3.0f;
    float elevation = 4.0f;
    int image = 0;
    int posts = 2;
    MaterialSlot face{"Materials/World/Billboard"};
    MaterialSlot frame{"Materials/World/MetalDark"};
};
