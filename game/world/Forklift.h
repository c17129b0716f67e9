#pragma once
// A forklift of a loading yard, facing +z with its origin on the ground under its middle: a
// painted body with a heavy counterweight at the back, a seat under an overhead guard, a mast
// at the front with the carriage and two forks at a chosen height, four small wheels, and
// optionally a pallet with a crate on the forks.
//
// Template fields: "forkHeight" (m above the ground, 0 to 2.2), "load" (a pallet and crate
// on the forks), "seed", and the materials "paint", "frame", "tyre", "seat", "wood",
// "battens".
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Forklift : public WorldPiece {
public:
    // Highest the forks go.
    static constexpr float kMaxLift = 2.2f;

    const char* TypeName() const override { return "Forklift"; }
    // Builds the body, guard, mast, forks, wheels and load.
    void Assemble(PieceAssembly& out) const override;

    float forkHeight = 0.1f;
    bool load = false;
    MaterialSlot paint{"Materials/World/HazardYellow"};
    MaterialSlot frame{"Materials/World/MetalDark"};
    MaterialSlot tyre{"Materials/World/Tyre"};
    MaterialSlot seat{"Materials/World/TrimDark"};
    MaterialSlot wood{"Materials/World/Wood"};
    MaterialSlot battens{"Materials/World/DoorWood"};
};
