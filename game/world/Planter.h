#pragma once
// A concrete planter box with earth and a faceted bush, on squares and along terraces. Its
// origin is the middle of the box on the ground.
//
// Template fields: "width", "depth", "height", "box", "soil", "leaves" (materials; null leaves
// for an empty box).
#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class Planter : public WorldPiece {
public:
    const char* TypeName() const override { return "Planter"; }
    // Builds the box, earth and bush.
    void Assemble(PieceAssembly& out) const override;
    // Adds a planter of a size centred at `at` on the ground.
    static void AddShape(PieceAssembly& out, const glm::vec3& at, const glm::vec3& size, const MaterialSlot& box,
                         const MaterialSlot& soil, const MaterialSlot& leaves);

    float width = 1.6f;
    float depth = 0.8f;
    float height = 0.6f;
    MaterialSlot box{"Materials/World/Concrete"};
    MaterialSlot soil{"Materials/World/Soil"};
    MaterialSlot leaves{"Materials/World/Foliage"};
};
