#pragma once
// A traffic light on a pole at the kerb: a signal head facing +z (and one facing -z for the
// other way) with red, amber and green lamps, the lamp of its state lit day and night, each
// lamp under a small visor. An arm can carry the heads out over the road.
//
// Template fields: "height", "arm" (reach over the road along +x, 0 for none), "state"
// ("Red", "Amber", "Green"), "pole" (material).
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class TrafficLight : public WorldPiece {
public:
    enum class State { Red, Amber, Green };

    const char* TypeName() const override { return "TrafficLight"; }
    // Builds the pole, the two signal heads and their lamps.
    void Assemble(PieceAssembly& out) const override;

    float height = 3.2f;
    float arm = 0.0f;
    State state = State::Red;
    MaterialSlot pole{"Materials/World/MetalDark"};
};

// Reads "Red", "Amber" or "Green".
bool EnumFromName(const std::string& name, TrafficLight::State& out);
