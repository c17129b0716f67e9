#pragma once
// A string of paper lanterns hung across a market: a cable that sags between its two ends, with
// lanterns hanging from it at even spacing that glow with their own material, and warm point
// lights along it. The piece's origin is on the ground below the string's start, which hangs
// "height" above it; the string runs to "end" (in the piece's space, its y above the same
// ground). An end may stand on a wooden pole from the ground (otherwise it is tied to a wall).
//
// Template fields: "height", "end" [x, y, z], "sag" (how far the middle hangs below the straight line),
// "lanterns", "radius" (of a lantern), "lights", "startPole", "endPole", and the materials
// "cable", "lantern", "lanternAlternate", "caps", "pole".
#include <glm/vec3.hpp>

#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class LanternString : public WorldPiece {
public:
    const char* TypeName() const override { return "LanternString"; }
    // Builds the cable, the lanterns, the poles and the lights.
    void Assemble(PieceAssembly& out) const override;

    // The point of the sagging cable at t (0 at the origin, 1 at the end).
    glm::vec3 PointAt(float t) const;

    float height = 4.0f;
    glm::vec3 end{10.0f, 4.0f, 0.0f};
    float sag = 0.6f;
    int lanterns = 8;
    float radius = 0.17f;
    int lights = 2;
    bool startPole = false;
    bool endPole = false;
    MaterialSlot cable{"Materials/World/TrimDark"};
    MaterialSlot lantern{"Materials/World/LanternRed"};
    MaterialSlot lanternAlternate{"Materials/World/LanternAmber"};
    MaterialSlot caps{"Materials/World/TrimDark"};
    MaterialSlot pole{"Materials/World/Wood"};
};
