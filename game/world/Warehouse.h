#pragma once
// A wide, low warehouse of a dock row: walls of ribbed steel cladding on a concrete plinth, a
// shallow gable front under a ribbed roof, and big roll-up gates along the front, opening on a
// dim hall (its floor at the loading dock's height, pallet racks inside). A loading dock runs
// along the front: a concrete platform with a yellow safety edge, a steel plate and black
// rubber bumpers at each gate, yellow posts beside the gates and a ramp down to the yard at
// one or both ends. Over each gate hang a roll housing and a wall lamp that lights the dock at
// night; a sign may sit on the gable. Its origin is the middle of the front wall at the yard's
// level; the front faces +z, the body runs back to z = -depth and the dock reaches out to
// z = dockDepth. Gates that would not fit their share of the front are narrowed and lowered
// to fit.
//
// Template fields: "width", "depth", "wallHeight" (to the eaves), "roofRise" (ridge above
// the eaves), "gates" (how many), "gateWidth", "gateHeight", "gateOpen" (how far the gates are
// rolled up, 0 to 1), "closedGates" (gates left shut, counted from 0 at the piece's -x end),
// "dockHeight" (0 for none), "dockDepth", "ramp" ("None", "Left", "Right", "Both", as seen
// from in front), "ribPitch", "racks", "sign" (a word of the sign atlas, "" for none),
// "signStyle", "lampRange" (0 for no lamps), "bayLines" (length of the truck bays painted on
// the yard in front of the dock, 0 for none), "seed", and the materials "cladding", "plinth",
// "trim", "roof", "door", "interior", "floor", "dock", "edge", "bumpers", "rackPaint",
// "goods", "glow", "metal", "lines".
#include <string>
#include <vector>

#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"
#include "game/world/WorldStyle.h"

class Warehouse : public WorldPiece {
public:
    // Which ends of the dock have a ramp down to the yard.
    enum class Ramp { None, Left, Right, Both };

    // One gate as built: its opening on the front wall and how far its door hangs down.
    struct Gate {
        float x0 = 0.0f;
        float x1 = 0.0f;
        float bottom = 0.0f;  // the hall's floor
        float top = 0.0f;     // the opening's head
        float doorFoot = 0.0f;  // the roll-up door's lower edge (top when fully open, bottom when shut)
    };

    const char* TypeName() const override { return "Warehouse"; }
    // Builds the walls, roof, gates, hall and dock.
    void Assemble(PieceAssembly& out) const override;

    // The gates as they are built, from the piece's -x end to its +x end.
    std::vector<Gate> Gates() const;
    // Length of a ramp (its run from the dock's top to the yard).
    float RampLength() const;

    float width = 24.0f;
    float depth = 20.0f;
    float wallHeight = 7.5f;
    float roofRise = 1.6f;
    int gates = 3;
    float gateWidth = 4.2f;
    float gateHeight = 4.4f;
    float gateOpen = 0.85f;
    std::vector<int> closedGates;
    float dockHeight = 1.2f;
    float dockDepth = 3.6f;
    Ramp ramp = Ramp::Right;
    float ribPitch = 0.6f;
    bool racks = true;
    std::string sign;
    SignStyle signStyle = SignStyle::Warm;
    float lampRange = 9.0f;
    float bayLines = 0.0f;

    MaterialSlot cladding{"Materials/World/CladdingBlue"};
    MaterialSlot plinth{"Materials/World/Concrete"};
    MaterialSlot trim{"Materials/World/MetalDark"};
    MaterialSlot roof{"Materials/World/CladdingGrey"};
    MaterialSlot door{"Materials/World/MetalLight"};
    MaterialSlot interior{"Materials/World/WarehouseInterior"};
    MaterialSlot floor{"Materials/World/WarehouseFloor"};
    MaterialSlot dock{"Materials/World/Concrete"};
    MaterialSlot edge{"Materials/World/HazardYellow"};
    MaterialSlot bumpers{"Materials/World/Tyre"};
    MaterialSlot rackPaint{"Materials/World/RackDim"};
    MaterialSlot goods{"Materials/World/GoodsDim"};
    MaterialSlot glow{"Materials/World/LampGlow"};
    MaterialSlot metal{"Materials/World/Metal"};
    MaterialSlot lines{"Materials/World/RoadMarkingYellow"};

private:
    // Height of the front's top edge (eaves to ridge) at x.
    float GableTop(float x) const;
    void AddWalls(PieceAssembly& out, const std::vector<Gate>& gates) const;
    void AddRoof(PieceAssembly& out) const;
    void AddGate(PieceAssembly& out, const Gate& gate, int index) const;
    void AddHall(PieceAssembly& out) const;
    void AddDock(PieceAssembly& out, const std::vector<Gate>& gates) const;
    void AddSign(PieceAssembly& out, const std::vector<Gate>& gates) const;
    void AddBays(PieceAssembly& out, const std::vector<Gate>& gates) const;
    void AddColliders(PieceAssembly& out, const std::vector<Gate>& gates) const;
};

// Reads "None", "Left", "Right" or "Both".
bool EnumFromName(const std::string& name, Warehouse::Ramp& out);
