#include "game/world/WorldPiece.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// A 32-bit mix (the finaliser of MurmurHash3): small changes of input scatter widely.
std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

}  // namespace

void WorldPiece::Awake() {
    // The place in centimetres, so copies of one template along a street differ.
    const glm::vec3 p = GetTransform()->Position();
    std::uint32_t h = Mix(static_cast<std::uint32_t>(seed) * 0x9E3779B1u);
    for (int i = 0; i < 3; ++i) {
        h = Mix(h ^ static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(p[i] * 100.0f))));
    }
    placeHash_ = h;
    PieceAssembly assembly;
    Assemble(assembly);
    builtVertices_ = assembly.VertexCount();
    assembly.Emit(GetGameObject(), IsStaticPiece());
}

std::uint32_t WorldPiece::Variety(std::uint32_t salt) const { return Mix(placeHash_ ^ Mix(salt + 0x632BE5ABu)); }

float WorldPiece::VarietyUnit(std::uint32_t salt) const {
    return static_cast<float>(Variety(salt) >> 8) / 16777216.0f;
}
