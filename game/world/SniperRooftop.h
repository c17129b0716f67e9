#pragma once
// The roof the sniper lies on: a plain block up to the roof, a gravel roof, and a parapet
// round its edge whose front stretch is the foreground of the whole mission view. Its origin
// is the middle of the front wall at the ground; the front faces +z (towards the street). The
// stage camera stands above the roof a little behind the front parapet.
//
// Template fields: "width", "depth", "height" (of the roof), "parapet", "thickness" (of the
// parapet wall), and the materials "facade", "coping", "roof", "metal".
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class SniperRooftop : public WorldPiece {
public:
    const char* TypeName() const override { return "SniperRooftop"; }
    // Builds the block, roof, parapet and coping, and a little roof clutter.
    void Assemble(PieceAssembly& out) const override;

    float width = 18.0f;
    float depth = 14.0f;
    float height = 10.5f;
    float parapet = 0.8f;
    float thickness = 0.35f;
    MaterialSlot facade{"Materials/World/FacadeConcrete"};
    MaterialSlot coping{"Materials/World/TrimStone"};
    MaterialSlot roof{"Materials/World/RoofGravel"};
    MaterialSlot metal{"Materials/World/Metal"};
};
