#pragma once
// A café's terrace on the pavement: round tables in a row, two chairs at each, parasols over
// them (colours in turn), and planters closing the ends. The origin is the middle of the
// terrace's back edge (against the café); the terrace reaches out along +z.
//
// Template fields: "width", "depth", "tables", "parasols", "planters", and the materials
// "parasol", "parasolAlternate", "tabletop", "metal".
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class CafeTerrace : public WorldPiece {
public:
    const char* TypeName() const override { return "CafeTerrace"; }
    // Lays out the tables, chairs, parasols and end planters.
    void Assemble(PieceAssembly& out) const override;

    float width = 8.0f;
    float depth = 2.6f;
    int tables = 3;
    bool parasols = true;
    bool planters = true;
    MaterialSlot parasol{"Materials/World/ParasolRed"};
    MaterialSlot parasolAlternate{"Materials/World/ParasolCream"};
    MaterialSlot tabletop{"Materials/World/TrimStone"};
    MaterialSlot metal{"Materials/World/MetalDark"};

private:
    void AddTable(PieceAssembly& out, const glm::vec3& at, int index) const;
};
