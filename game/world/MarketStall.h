#pragma once
// A market stall: a wooden counter under a sloping striped canopy on four poles, a shelf of
// wares at the back, wares laid out on the counter in trays, and paper lanterns hanging from
// the canopy's front edge that glow with their own material (a warm point light under the
// canopy goes with them). The origin is the middle of the stall's back edge on the ground
// (against a wall or a neighbour's back); the stall opens towards +z, where its customers stand.
//
// Template fields: "width", "depth", "height" (of the canopy's front edge), "counterHeight",
// "wares" ("Fruit", "Boxes", "Pots", "None"), "lanterns" (how many hang from the front edge),
// and the materials "canopy", "frame", "counter", "ware", "wareAlternate", "wareThird",
// "lantern", "lanternAlternate", "caps".
#include <string>

#include <glm/vec3.hpp>

#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class MarketStall : public WorldPiece {
public:
    enum class Wares { Fruit, Boxes, Pots, None };

    const char* TypeName() const override { return "MarketStall"; }
    // Builds the poles, canopy, counter, shelf, wares and lanterns.
    void Assemble(PieceAssembly& out) const override;

    // Adds one hanging paper lantern whose top hangs at `top` (also used by lantern strings).
    static void AddLantern(PieceAssembly& out, const glm::vec3& top, float radius, const MaterialSlot& paper,
                           const char* part, const MaterialSlot& caps);

    float width = 3.0f;
    float depth = 1.8f;
    float height = 2.7f;
    float counterHeight = 0.95f;
    Wares wares = Wares::Fruit;
    int lanterns = 3;
    MaterialSlot canopy{"Materials/World/AwningRed"};
    MaterialSlot frame{"Materials/World/MetalDark"};
    MaterialSlot counter{"Materials/World/Wood"};
    MaterialSlot ware{"Materials/World/WaresOrange"};
    MaterialSlot wareAlternate{"Materials/World/WaresGreen"};
    MaterialSlot wareThird{"Materials/World/WaresYellow"};
    MaterialSlot lantern{"Materials/World/LanternRed"};
    MaterialSlot lanternAlternate{"Materials/World/LanternAmber"};
    MaterialSlot caps{"Materials/World/TrimDark"};

private:
    void AddCanopy(PieceAssembly& out) const;
    void AddWares(PieceAssembly& out) const;
    // The material of the i-th tray of wares (the three ware materials in turn).
    const MaterialSlot& WareOf(int i, const char*& part) const;
};

// Reads "Fruit", "Boxes", "Pots" or "None".
bool EnumFromName(const std::string& name, MarketStall::Wares& out);
