#pragma once
// A wooden crate of planks with darker battens along its edges, for markets, docks and
// loading bays (repeat them into stacks). Its origin is the middle of its bottom.
//
// Template fields: "size" [x, y, z], "wood", "battens" (materials).
#include <glm/vec3.hpp>

#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Crate : public WorldPiece {
public:
    const char* TypeName() const override { return "Crate"; }
    // Builds the planks and battens.
    void Assemble(PieceAssembly& out) const override;

    glm::vec3 size{1.0f, 1.0f, 1.0f};
    MaterialSlot wood{"Materials/World/Wood"};
    MaterialSlot battens{"Materials/World/DoorWood"};
};
