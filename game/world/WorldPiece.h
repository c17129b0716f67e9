#pragma once
// The base of the world's generators: components whose fields describe a piece of scenery (a
// building, a lamp, a car) and which build its meshes in code when the piece wakes, after a
// template has set their fields. Each piece assembles its parts (PieceAssembly) and becomes
// children named after the parts, BoxColliders on itself and night lights.
//
// Scenery is static: its renderers carry the static flag, so that the renderer's static batcher
// can merge a whole stage into one draw per material. A stage template's root should carry
// that batcher (the "StaticBatch" component) once the renderer provides it.
//
// Variety (which windows glow, where a vent sits) comes from the piece's "seed" and its place
// in the world through Variety(), never from the game's random source: a seed replays the same
// game whatever the scenery looks like, and a piece looks the same on every run.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/world/PieceAssembly.h"

class WorldPiece : public engine::Component {
public:
    // Builds the piece from its fields.
    void Awake() override;

    // Adds the piece's parts, colliders and lights (each generator's own shapes).
    virtual void Assemble(PieceAssembly& out) const = 0;
    // Whether the piece never moves (its renderers may be batched); true for scenery.
    virtual bool IsStaticPiece() const { return true; }

    // Corners of the meshes built at wake-up (for budgets and tests).
    std::size_t BuiltVertexCount() const { return builtVertices_; }

    // Seed of the piece's visual variety (template field "seed").
    int seed = 1;

protected:
    // A number for visual variety from the seed, the piece's place and a salt.
    std::uint32_t Variety(std::uint32_t salt) const;
    // The same, as a fraction in [0, 1).
    float VarietyUnit(std::uint32_t salt) const;

private:
    std::size_t builtVertices_ = 0;
    std::uint32_t placeHash_ = 0;
};
