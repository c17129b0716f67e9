#pragma once
// A raised pavement along the piece's x axis, centred on its origin: paving on top at the
// kerb's height, and a kerb stone along the edge that meets the road (the +z edge, the
// piece's front, unless told otherwise). With no kerb and little height it paves a square.
//
// Template fields: "length", "width", "height" (of the paving above the road), "kerb"
// ("Front", "Back", "Both", "None"), "kerbWidth", "paving", "kerbStone" (materials).
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Sidewalk : public WorldPiece {
public:
    enum class Kerb { Front, Back, Both, None };

    const char* TypeName() const override { return "Sidewalk"; }
    // Builds the paving, the kerb stones and the pavement's collider.
    void Assemble(PieceAssembly& out) const override;

    float length = 40.0f;
    float width = 4.0f;
    float height = 0.15f;
    Kerb kerb = Kerb::Front;
    float kerbWidth = 0.25f;
    MaterialSlot paving{"Materials/World/Sidewalk"};
    MaterialSlot kerbStone{"Materials/World/Kerb"};
};

// Reads "Front", "Back", "Both" or "None".
bool EnumFromName(const std::string& name, Sidewalk::Kerb& out);
