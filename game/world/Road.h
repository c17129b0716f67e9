#pragma once
// A stretch of road along the piece's x axis, centred on its origin: an asphalt surface with
// painted lines (a dashed or double centre line, lane lines between lanes of one direction,
// edge lines, and the lines of parking lanes along both kerbs). With no lanes it is a plain
// surface: a car park, a square's ground, the ground under a whole stage.
//
// Template fields: "length", "width" (metres), "lanes" (traffic lanes, 0 for none),
// "parkingLanes" (a 2.3 m parking lane along each kerb), "centreLine" ("None", "Dashed",
// "Double"), "surface", "marking" (materials).
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Road : public WorldPiece {
public:
    enum class CentreLine { None, Dashed, Double };

    const char* TypeName() const override { return "Road"; }
    // Builds the surface, its painted lines and the ground collider.
    void Assemble(PieceAssembly& out) const override;

    float length = 40.0f;
    float width = 12.0f;
    int lanes = 2;
    bool parkingLanes = false;
    CentreLine centreLine = CentreLine::Dashed;
    MaterialSlot surface{"Materials/World/Asphalt"};
    MaterialSlot marking{"Materials/World/RoadMarking"};
};

// Reads "None", "Dashed" or "Double".
bool EnumFromName(const std::string& name, Road::CentreLine& out);
