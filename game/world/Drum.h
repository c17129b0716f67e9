#pragma once
// A steel oil drum of a yard: a faceted cylinder with two rolling hoops and a rim round its
// lid. Its origin is the middle of its foot. Repeat a few into a huddle.
//
// Template fields: "height", "radius", "seed", and the materials "paint" and "rim".
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Drum : public WorldPiece {
public:
    const char* TypeName() const override { return "Drum"; }
    // Builds the barrel, its hoops and its lid.
    void Assemble(PieceAssembly& out) const override;

    float height = 0.88f;
    float radius = 0.29f;
    MaterialSlot paint{"Materials/World/CarBlue"};
    MaterialSlot rim{"Materials/World/MetalDark"};
};
