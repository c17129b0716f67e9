#pragma once
// A zebra crossing painted across a road that runs along the piece's x axis: white bars
// parallel to the traffic, side by side across the road's width (local z), with a stop line
// before the crossing on each side. Its origin is the crossing's centre on the road.
//
// Template fields: "roadWidth" (how far the bars reach across), "length" (the walking band's
// width along the road), "stripeWidth", "gap", "stopLines", "marking" (material).
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Crossing : public WorldPiece {
public:
    const char* TypeName() const override { return "Crossing"; }
    // Paints the bars and the stop lines.
    void Assemble(PieceAssembly& out) const override;

    float roadWidth = 12.0f;
    float length = 3.5f;
    float stripeWidth = 0.5f;
    float gap = 0.5f;
    bool stopLines = true;
    MaterialSlot marking{"Materials/World/RoadMarking"};
};
