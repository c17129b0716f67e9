#pragma once
// A dropside lorry of the docks, facing +z with its origin on the ground under its middle: a
// flat-fronted cab with a wide windscreen, a chassis on six wheels (a single front axle and
// twin rear axles), and a plank load bed at loading-dock height behind a steel headboard, with
// low dropsides and stakes round it. The bed may carry a load of wooden crates, stacked two
// abreast from the headboard back, then a second layer. A parked lorry is static scenery with
// dark lamps; a driving one ("driving") moves, and its lamps glow at night with point lights
// in front and behind. A contact shadow lies beneath.
//
// Template fields: "driving", "load" (crates on the bed, 0 to 20), "seed", and the materials
// "paint" (the cab), "sides" (the dropsides), "deck", "glass", "tyre", "trim", "metal",
// "wood" and "battens" (the crates).
#include <glm/vec3.hpp>

#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Truck : public WorldPiece {
public:
    // Outer sizes: width (x), height (y) of the cab, length (z).
    static glm::vec3 Size();
    // Height of the load bed's top above the ground.
    static float DeckHeight();
    // How many crates the bed holds at most.
    static constexpr int kMaxLoad = 20;

    const char* TypeName() const override { return "Truck"; }
    // Builds the lorry, then its shadow.
    void Awake() override;
    // Builds the cab, chassis, wheels, bed and load.
    void Assemble(PieceAssembly& out) const override;
    // A driving lorry moves, so it is never batched.
    bool IsStaticPiece() const override { return !driving; }

    bool driving = false;
    int load = 0;
    MaterialSlot paint{"Materials/World/CarWhite"};
    MaterialSlot sides{"Materials/World/CarBlue"};
    MaterialSlot deck{"Materials/World/Wood"};
    MaterialSlot glass{"Materials/World/CarGlass"};
    MaterialSlot tyre{"Materials/World/Tyre"};
    MaterialSlot trim{"Materials/World/CarTrim"};
    MaterialSlot metal{"Materials/World/Metal"};
    MaterialSlot wood{"Materials/World/Wood"};
    MaterialSlot battens{"Materials/World/DoorWood"};

private:
    void AddCab(PieceAssembly& out) const;
    void AddChassis(PieceAssembly& out) const;
    void AddBed(PieceAssembly& out) const;
    void AddLoad(PieceAssembly& out) const;
};
