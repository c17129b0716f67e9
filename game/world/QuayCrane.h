#pragma once
// A container crane of the quay, the landmark of a dock skyline: a portal of four legs
// straddling the quay, a machinery house on top, a tower with stays, and a long boom reaching
// out over the water (+z) with a trolley on it, which may stand raised when the crane is idle.
// Its origin is the middle between the four feet on the ground. Built of steel beams in two
// paints; seen from afar, so its parts are few.
//
// Template fields: "height" (of the boom's hinge), "gauge" (between the legs along z),
// "span" (between the legs along x), "outreach" (the boom beyond the waterside legs),
// "backreach" (behind the landside legs), "boomAngle" (degrees the boom is raised, 0 level),
// "seed", and the materials "paint", "trim", "house".
#include <glm/vec3.hpp>

#include "game/world/MaterialSlot.h"
#include "game/world/WorldPiece.h"

class MeshBuilder;

class QuayCrane : public WorldPiece {
public:
    const char* TypeName() const override { return "QuayCrane"; }
    // Builds the legs, portal, house, tower, stays and boom.
    void Assemble(PieceAssembly& out) const override;

    // Where the boom's far end stands, in the crane's space.
    glm::vec3 BoomTip() const;

    float height = 30.0f;
    float gauge = 16.0f;
    float span = 14.0f;
    float outreach = 36.0f;
    float backreach = 12.0f;
    float boomAngle = 0.0f;
    MaterialSlot paint{"Materials/World/CraneRed"};
    MaterialSlot trim{"Materials/World/ContainerWhite"};
    MaterialSlot house{"Materials/World/ContainerWhite"};

private:
    // A square beam of thickness t from a to b.
    static void Beam(MeshBuilder& out, const glm::vec3& a, const glm::vec3& b, float t);
};
