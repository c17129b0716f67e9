#pragma once
// Something that closes a way: a concrete road barrier ("Jersey"), a police barrier (a red
// and white striped board on two legs) or a low railing ("Fence"). Its origin is the middle of
// its foot; it runs along x.
//
// Template fields: "style" ("Jersey", "Police", "Fence"), "length", "concrete", "red",
// "white", "metal" (materials).
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Barrier : public WorldPiece {
public:
    enum class Style { Jersey, Police, Fence };

    const char* TypeName() const override { return "Barrier"; }
    // Builds the barrier of its style.
    void Assemble(PieceAssembly& out) const override;

    Style style = Style::Jersey;
    float length = 2.0f;
    MaterialSlot concrete{"Materials/World/Concrete"};
    MaterialSlot red{"Materials/World/BarrierRed"};
    MaterialSlot white{"Materials/World/BarrierWhite"};
    MaterialSlot metal{"Materials/World/Metal"};
};

// Reads "Jersey", "Police" or "Fence".
bool EnumFromName(const std::string& name, Barrier::Style& out);
