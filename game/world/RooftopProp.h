#pragma once
// Clutter that makes a flat roof read as a roof: a water tank on legs with a conical lid, a
// ventilation hood, an air-conditioning unit with its fan grille, a radio antenna with cross
// bars. The piece's origin is the foot of the prop on the roof. Buildings scatter the same
// shapes over their own roofs.
//
// Template fields: "kind" ("WaterTank", "Vent", "AcUnit", "Antenna"), "body" and "detail"
// (materials).
#include <glm/vec3.hpp>

#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class RooftopProp : public WorldPiece {
public:
    enum class Kind { WaterTank, Vent, AcUnit, Antenna };

    const char* TypeName() const override { return "RooftopProp"; }
    // Builds the prop of its kind.
    void Assemble(PieceAssembly& out) const override;

    // Adds the shape of a kind standing at `at`, with a collider when asked.
    static void AddShape(PieceAssembly& out, Kind kind, const glm::vec3& at, const MaterialSlot& body,
                         const MaterialSlot& detail, bool collider);

    Kind kind = Kind::Vent;
    MaterialSlot body{"Materials/World/Metal"};
    MaterialSlot detail{"Materials/World/MetalDark"};
};

// Reads "WaterTank", "Vent", "AcUnit" or "Antenna".
bool EnumFromName(const std::string& name, RooftopProp::Kind& out);
