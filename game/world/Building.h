#pragma once
// A city building from a few numbers: a box of storeys on a footprint, its walls in a facade
// material, a grid of windows on the walls that are seen (some glowing at night, chosen by the
// seed and the building's place), a shop front on the ground floor (glass, door, awning, a sign
// with a word, and a light on the pavement at night), string course and cornice, a flat roof behind a parapet, and on the roof a
// water tank, vents and an antenna. Its origin is the middle of the front wall at the ground;
// the front faces +z and the body runs back to z = -depth.
//
// Template fields: "width", "depth", "storeys", "storeyHeight", "groundFloorHeight",
// "bayWidth" (window spacing), "windowSize" [w, h], "windowSides" ("Front", "FrontAndSides",
// "All"), "litShare" (fraction of windows lit at night), "seed", "simple" (a far block: front
// windows only, no details), "shopFront", "sign" (a word of the sign atlas, "" for none),
// "signStyle", "parapet" (height, 0 for a cornice instead), "waterTank", "vents", "antenna",
// and the materials "facade", "trim", "roof", "windows", "windowsLit", "shopWindows", "door",
// "awning" (null: no awning), "metal". Walls are mapped one texture tile per bay and storey.
#include <string>

#include <glm/vec2.hpp>

#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"
#include "game/world/WorldStyle.h"

class Building : public WorldPiece {
public:
    const char* TypeName() const override { return "Building"; }
    // Builds the walls, window grid, shop front, roof, parapet and roof props.
    void Assemble(PieceAssembly& out) const override;

    // Height of the roof (top of the last storey) above the ground.
    float RoofHeight() const;

    float width = 12.0f;
    float depth = 12.0f;
    int storeys = 4;
    float storeyHeight = 3.0f;
    float groundFloorHeight = 4.2f;
    float bayWidth = 3.0f;
    glm::vec2 windowSize{1.3f, 1.6f};
    WindowSides windowSides = WindowSides::FrontAndSides;
    float litShare = 0.35f;
    bool simple = false;
    bool shopFront = true;
    std::string sign;
    SignStyle signStyle = SignStyle::Warm;
    float parapet = 0.9f;
    bool waterTank = false;
    int vents = 2;
    bool antenna = false;

    MaterialSlot facade{"Materials/World/FacadePlasterCream"};
    MaterialSlot trim{"Materials/World/TrimStone"};
    MaterialSlot roof{"Materials/World/RoofTar"};
    MaterialSlot windows{"Materials/World/WindowDark"};
    MaterialSlot windowsLit{"Materials/World/WindowLit"};
    MaterialSlot shopWindows{"Materials/World/ShopWindow"};
    MaterialSlot door{"Materials/World/DoorWood"};
    MaterialSlot awning{"Materials/World/AwningRed"};
    MaterialSlot metal{"Materials/World/Metal"};

private:
    struct Wall;
    void AddWalls(PieceAssembly& out) const;
    void AddRoof(PieceAssembly& out) const;
    void AddWindows(PieceAssembly& out, const Wall& wall, int wallIndex) const;
    void AddShopFront(PieceAssembly& out) const;
    void AddEntrance(PieceAssembly& out, float x) const;
    void AddBands(PieceAssembly& out) const;
    void AddRoofProps(PieceAssembly& out) const;
};
