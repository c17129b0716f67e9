#pragma once
// A bus shelter on the pavement: a roof on four posts, a glass back and one glass end, a bench
// inside, a lit poster at the open end and a stop sign on its own pole. The kerb is on the +z
// side; the origin is the middle of the shelter on the ground.
//
// Template fields: "length", "depth", "height", and the materials "frame", "glass", "poster",
// "wood", "sign".
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class BusStop : public WorldPiece {
public:
    const char* TypeName() const override { return "BusStop"; }
    // Builds the shelter, its glass, bench, poster and stop sign.
    void Assemble(PieceAssembly& out) const override;

    float length = 4.0f;
    float depth = 1.5f;
    float height = 2.5f;
    MaterialSlot frame{"Materials/World/MetalLight"};
    MaterialSlot glass{"Materials/World/GlassShelter"};
    MaterialSlot poster{"Materials/World/Billboard"};
    MaterialSlot wood{"Materials/World/Wood"};
    MaterialSlot sign{"Materials/World/AwningBlue"};
};
