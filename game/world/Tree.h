#pragma once
// A street tree: a trunk on a metal grate and a faceted crown of two or three lumps (or a
// cone for a conifer), shaped a little differently at every place so a row never repeats.
// Its origin is the foot of the trunk.
//
// Template fields: "trunkHeight", "crown" (radius), "style" ("Round", "Cone"), "grate",
// "bark", "leaves", "metal" (materials).
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Tree : public WorldPiece {
public:
    enum class Style { Round, Cone };

    const char* TypeName() const override { return "Tree"; }
    // Builds the trunk, grate and crown with a collider for each.
    void Assemble(PieceAssembly& out) const override;

    float trunkHeight = 2.4f;
    float crown = 1.8f;
    Style style = Style::Round;
    bool grate = true;
    MaterialSlot bark{"Materials/World/Bark"};
    MaterialSlot leaves{"Materials/World/Foliage"};
    MaterialSlot metal{"Materials/World/MetalDark"};
};

// Reads "Round" or "Cone".
bool EnumFromName(const std::string& name, Tree::Style& out);
