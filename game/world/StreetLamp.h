#pragma once
// A street lamp: a pole on a foot with an arm reaching over the road (+z) and a lamp head
// whose glass glows at night with the lamp material, lighting a pool of road below it (a point
// light tied to that material, so it shines only while the material glows). A "Post" lamp
// carries a lantern on top instead of an arm.
//
// Template fields: "height", "arm" (reach of the arm), "style" ("Arm", "Post"), "range",
// "intensity", "lightColor", "pole", "glow" (materials).
#include "engine/core/Color.h"
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class StreetLamp : public WorldPiece {
public:
    enum class Style { Arm, Post };

    const char* TypeName() const override { return "StreetLamp"; }
    // Builds the pole, arm or lantern, the glowing glass and the lamp's light.
    void Assemble(PieceAssembly& out) const override;

    float height = 5.5f;
    float arm = 1.3f;
    Style style = Style::Arm;
    float range = 12.0f;
    float intensity = 1.4f;
    engine::Color lightColor{1.0f, 0.72f, 0.42f, 1.0f};
    MaterialSlot pole{"Materials/World/MetalDark"};
    MaterialSlot glow{"Materials/World/LampGlow"};
};

// Reads "Arm" or "Post".
bool EnumFromName(const std::string& name, StreetLamp::Style& out);
