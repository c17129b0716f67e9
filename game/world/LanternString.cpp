/*
 * Hangs a cable, lanterns and lights along one curve. PointAt gives that curve, and Assemble
 * samples it separately for the cable pieces, the lanterns and the lights, so a change to the sag
 * moves them together. The lanterns themselves are drawn by MarketStall::AddLantern, which the
 * stalls use as well. Poles reach from the ground to just above the cable's ends and bring their
 * own colliders.
 */
#include "game/world/LanternString.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/MarketStall.h"
#include "game/world/WorldFields.h"

namespace {
const bool lanternStringRegistered = engine::ComponentRegistry::Register<LanternString>("LanternString", [](auto& t) {
    using F = WorldFields;
    t.Custom("height", F::InRange<LanternString>(&LanternString::height, 0.5f, 30.0f))
        .Field("end", &LanternString::end)
        .Custom("sag", F::InRange<LanternString>(&LanternString::sag, 0.0f, 5.0f))
        .Custom("lanterns", F::InRange<LanternString>(&LanternString::lanterns, 0, 80))
        .Custom("radius", F::InRange<LanternString>(&LanternString::radius, 0.05f, 0.6f))
        .Custom("lights", F::InRange<LanternString>(&LanternString::lights, 0, 8))
        .Field("startPole", &LanternString::startPole)
        .Field("endPole", &LanternString::endPole)
        .Field("cable", &LanternString::cable)
        .Field("lantern", &LanternString::lantern)
        .Field("lanternAlternate", &LanternString::lanternAlternate)
        .Field("caps", &LanternString::caps)
        .Field("pole", &LanternString::pole)
        .Field("seed", &LanternString::seed);
});

// Straight pieces the sagging cable is drawn with.
constexpr int kSegments = 12;
// Half the cable's thickness, since the box reaches this far to both sides.
constexpr float kCable = 0.012f;

// A frame whose x axis runs from a to b (for one straight piece of cable).
glm::mat4 Along(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 x = glm::normalize(b - a);
    glm::vec3 side = glm::cross(x, glm::vec3(0.0f, 1.0f, 0.0f));
    // A vertical piece is parallel to the up vector and gives a cross product near zero, which
    // cannot be normalized, so a fixed side is used instead.
    if (glm::length(side) < 1e-4f) {
        side = glm::vec3(0.0f, 0.0f, 1.0f);
    }
    const glm::vec3 z = glm::normalize(side);
    const glm::vec3 y = glm::cross(z, x);
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(x, 0.0f);
    m[1] = glm::vec4(y, 0.0f);
    m[2] = glm::vec4(z, 0.0f);
    m[3] = glm::vec4(a, 1.0f);
    return m;
}
}  // namespace

glm::vec3 LanternString::PointAt(float t) const {
    const glm::vec3 start(0.0f, height, 0.0f);
    glm::vec3 p = start + (end - start) * t;
    // The parabola 4t(1 - t) is 0 at both ends and 1 in the middle, so sag is the full drop at t =
    // 0.5. With sag 0.6, t = 0.25 hangs 0.45 below the straight line.
    p.y -= sag * 4.0f * t * (1.0f - t);
    return p;
}

void LanternString::Assemble(PieceAssembly& out) const {
    if (!cable.None()) {
        MeshBuilder& line = out.Part("Cable", cable.Get());
        for (int i = 0; i < kSegments; ++i) {
            const glm::vec3 a = PointAt(static_cast<float>(i) / kSegments);
            const glm::vec3 b = PointAt(static_cast<float>(i + 1) / kSegments);
            // Along normalizes b - a, so a piece of no length would fill the frame with NaN.
            if (glm::length(b - a) < 1e-4f) {
                continue;
            }
            line.SetFrame(Along(a, b));
            // The faces across the cable are left out, as neighbouring pieces meet there.
            line.Box({0.0f, -kCable, -kCable}, {glm::length(b - a), kCable, kCable},
                     MeshBuilder::kTop | MeshBuilder::kBottom | MeshBuilder::kFront | MeshBuilder::kBack);
        }
        line.SetFrame(glm::mat4(1.0f));
    }
    for (int i = 0; i < lanterns; ++i) {
        // Half a step is kept free at both ends: 8 lanterns hang at t = 0.0625, 0.1875 and so on
        // to 0.9375.
        const glm::vec3 top = PointAt((static_cast<float>(i) + 0.5f) / static_cast<float>(lanterns));
        const bool alternate = i % 2 == 1 && !lanternAlternate.None();
        MarketStall::AddLantern(out, top, radius, alternate ? lanternAlternate : lantern,
                                alternate ? "LanternsAlternate" : "Lanterns", caps);
    }
    if (!pole.None()) {
        MeshBuilder& wood = out.Part("Poles", pole.Get());
        if (startPole) {
            wood.Prism({0.0f, 0.0f, 0.0f}, 0.07f, 0.0f, height + 0.25f, 6, true);
            out.Collider({0.0f, (height + 0.25f) * 0.5f, 0.0f}, {0.14f, height + 0.25f, 0.14f});
        }
        if (endPole) {
            wood.Prism({end.x, 0.0f, end.z}, 0.07f, 0.0f, end.y + 0.25f, 6, true);
            out.Collider({end.x, (end.y + 0.25f) * 0.5f, end.z}, {0.14f, end.y + 0.25f, 0.14f});
        }
    }
    if (lanterns > 0 && !lantern.None()) {
        // There are never more lights than lanterns. They are spread by their own count, so 2
        // lights sit at t = 0.25 and 0.75 and need not coincide with a lantern.
        const int n = std::min(lights, lanterns);
        for (int i = 0; i < n; ++i) {
            const glm::vec3 at = PointAt((static_cast<float>(i) + 0.5f) / static_cast<float>(n)) - glm::vec3(0.0f, 0.4f, 0.0f);
            out.AddLight({"Light" + std::to_string(i + 1), at, {1.0f, 0.62f, 0.36f, 1.0f}, 0.8f, 6.0f, lantern.Get()});
        }
    }
}
