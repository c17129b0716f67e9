#pragma once
// A park bench: wooden slats for the seat and the back on two cast-iron legs; people sit
// facing +z. Its origin is the middle of the bench on the ground.
//
// Template fields: "length", "wood", "metal" (materials).
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Bench : public WorldPiece {
public:
    const char* TypeName() const override { return "Bench"; }
    // Builds the bench and its collider.
    void Assemble(PieceAssembly& out) const override;
    // Adds a bench of a length at the frame's origin (bus stops and squares share it).
    static void AddShape(PieceAssembly& out, const glm::mat4& frame, float length, const MaterialSlot& wood,
                         const MaterialSlot& metal);

    float length = 1.8f;
    MaterialSlot wood{"Materials/World/Wood"};
    MaterialSlot metal{"Materials/World/MetalDark"};
};
