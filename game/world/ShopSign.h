#pragma once
// A shop sign: a board with one word of the sign atlas on its face (BAKERY, CAFÉ, HOTEL...),
// in cyan or pink neon or warm lit letters that glow at night with the sign materials. Flat
// signs hang on a wall (the piece's origin on the wall, at the board's centre, the face
// towards +z); blade signs stand out from the wall on a bracket and show the word on both
// sides. Buildings use the same board for their shop fronts.
//
// Template fields: "text" (a word of the atlas), "style" ("Cyan", "Pink", "Warm"), "width",
// "height", "depth" (metres), "mount" ("Flat" or "Blade"), "frame" (material of the edges).
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"
#include "game/world/WorldStyle.h"

class ShopSign : public WorldPiece {
public:
    enum class Mount { Flat, Blade };

    const char* TypeName() const override { return "ShopSign"; }
    // Builds the board, flat on the wall or as a blade.
    void Assemble(PieceAssembly& out) const override;

    // Adds a board of `size` (width, height) and `depth` centred on the placement's origin, its
    // face towards the placement's +z (and -z too when double-sided) showing the atlas row of `word`.
    static void AddBoard(PieceAssembly& out, const glm::mat4& placement, const glm::vec2& size, float depth,
                         const std::string& word, SignStyle style, const MaterialSlot& edges, bool doubleSided);

    std::string text = "BAKERY";
    SignStyle style = SignStyle::Warm;
    float width = 3.0f;
    float height = 0.7f;
    float depth = 0.12f;
    Mount mount = Mount::Flat;
    MaterialSlot frame{"Materials/World/MetalDark"};
};

// Reads "Flat" or "Blade".
bool EnumFromName(const std::string& name, ShopSign::Mount& out);
