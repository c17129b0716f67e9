/*
 * Builds a crane on four legs, with z running from the back end of its girder to the tip of its
 * boom. Assemble first derives the shared heights and ends from the fields, then draws the steel,
 * the stays with the trolley, and the house, each skipped when its material slot is none, and adds
 * the colliders last. BoomTip gives the point where the boom and its longest-reaching stay both
 * end, and Beam places a member between two points.
 */
#include "game/world/QuayCrane.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {

const bool quayCraneRegistered = engine::ComponentRegistry::Register<QuayCrane>("QuayCrane", [](auto& t) {
    using F = WorldFields;
    t.Custom("height", F::InRange<QuayCrane>(&QuayCrane::height, 8.0f, 120.0f))
        .Custom("gauge", F::InRange<QuayCrane>(&QuayCrane::gauge, 4.0f, 60.0f))
        .Custom("span", F::InRange<QuayCrane>(&QuayCrane::span, 4.0f, 60.0f))
        .Custom("outreach", F::InRange<QuayCrane>(&QuayCrane::outreach, 4.0f, 120.0f))
        .Custom("backreach", F::InRange<QuayCrane>(&QuayCrane::backreach, 0.0f, 60.0f))
        .Custom("boomAngle", F::InRange<QuayCrane>(&QuayCrane::boomAngle, 0.0f, 85.0f))
        .Field("seed", &QuayCrane::seed)
        .Field("paint", &QuayCrane::paint)
        .Field("trim", &QuayCrane::trim)
        .Field("house", &QuayCrane::house);
});

constexpr float kLeg = 1.3f;     // thickness of a leg
constexpr float kGirder = 2.2f;  // depth of the boom girder

}  // namespace

// Sets up a frame with its origin at a and its z axis towards b, so a member needs just a length
// and a thickness. Points closer than 0.0001 add nothing, which also avoids dividing by zero.
void QuayCrane::Beam(MeshBuilder& out, const glm::vec3& a, const glm::vec3& b, float t) {
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    if (length < 1e-4f) {
        return;
    }
    const glm::vec3 z = d / length;
    // The helper must not be parallel to the beam, or the cross product would be zero; beams
    // within about 26 degrees of upright use the x axis instead.
    const glm::vec3 helper = std::abs(z.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 x = glm::normalize(glm::cross(helper, z));
    const glm::vec3 y = glm::cross(z, x);
    glm::mat4 frame(1.0f);
    frame[0] = glm::vec4(x, 0.0f);
    frame[1] = glm::vec4(y, 0.0f);
    frame[2] = glm::vec4(z, 0.0f);
    frame[3] = glm::vec4(a, 1.0f);
    // The beam's frame is applied inside the caller's and then taken off again, because Assemble
    // goes on drawing plain boxes with the same builder.
    const glm::mat4 before = out.Frame();
    out.SetFrame(before * frame);
    out.Box({-t * 0.5f, -t * 0.5f, 0.0f}, {t * 0.5f, t * 0.5f, length}, MeshBuilder::kSides);
    out.SetFrame(before);
}

// With height 40, gauge 30, outreach 50 and boomAngle 30, the tip is at y 40 + 25 = 65 and z 15 +
// 43.3 = 58.3.
glm::vec3 QuayCrane::BoomTip() const {
    const float a = glm::radians(boomAngle);
    const float hinge = gauge * 0.5f;
    return {0.0f, height + outreach * std::sin(a), hinge + outreach * std::cos(a)};
}

void QuayCrane::Assemble(PieceAssembly& out) const {
    const float hx = span * 0.5f;
    const float hz = gauge * 0.5f;
    const float portal = height - kGirder - 1.0f;  // the top of the legs
    const float sill = portal * 0.45f;             // the low cross beams, clear of the traffic
    const glm::vec3 tip = BoomTip();
    const glm::vec3 hinge(0.0f, height, hz);
    const float back = -hz - backreach;
    // The tower rises 10 above the girder up to a height of 25, and 0.4 of the height beyond that:
    // height 40 gives 56.
    const float towerTop = height + std::max(10.0f, height * 0.4f);
    if (!paint.None()) {
        MeshBuilder& steel = out.Part("Paint", paint.Get());
        for (const float x : {-hx, hx}) {
            for (const float z : {-hz, hz}) {
                steel.Box({x - kLeg * 0.5f, 0.0f, z - kLeg * 0.5f}, {x + kLeg * 0.5f, portal, z + kLeg * 0.5f},
                          MeshBuilder::kSides);
            }
            // The portal's beams along each side, and the sill beams low down.
            steel.Box({x - kLeg * 0.5f, portal - 1.4f, -hz - kLeg * 0.5f}, {x + kLeg * 0.5f, portal, hz + kLeg * 0.5f},
                      MeshBuilder::kAll);
            Beam(steel, {x, sill, -hz}, {x, sill, hz}, 0.8f);
            // The tower's legs, leaning in to the top.
            Beam(steel, {x, portal, -hz * 0.3f}, {x * 0.35f, towerTop, -hz * 0.1f}, 0.9f);
            // Ends at the same point as the leg before it, so each side stands as an A; the head
            // box below joins the two sides.
            Beam(steel, {x, portal, hz * 0.3f}, {x * 0.35f, towerTop, -hz * 0.1f}, 0.9f);
        }
        for (const float z : {-hz, hz}) {
            steel.Box({-hx, portal - 1.4f, z - kLeg * 0.5f}, {hx, portal, z + kLeg * 0.5f}, MeshBuilder::kAll);
            Beam(steel, {-hx, sill, z}, {hx, sill, z}, 0.8f);
        }
        steel.Box({-hx * 0.35f - 0.5f, towerTop - 0.8f, -hz * 0.1f - 0.5f}, {hx * 0.35f + 0.5f, towerTop, -hz * 0.1f + 0.5f},
                  MeshBuilder::kAll);
        // The boom: a fixed girder over the portal and the backreach, and the hinged outreach.
        for (const float x : {-0.9f, 0.9f}) {
            steel.Box({x - 0.4f, height - kGirder, back}, {x + 0.4f, height, hz}, MeshBuilder::kAll);
            Beam(steel, glm::vec3(x, height - kGirder * 0.5f, hz), tip + glm::vec3(x, -kGirder * 0.5f, 0.0f), 0.8f);
        }
    }
    if (!trim.None()) {
        // Stays from the tower's top to the boom's ends, and the trolley on the boom.
        MeshBuilder& stays = out.Part("Stays", trim.Get());
        const glm::vec3 top(0.0f, towerTop, -hz * 0.1f);
        Beam(stays, top, tip, 0.35f);
        Beam(stays, top, {0.0f, height, back}, 0.35f);
        Beam(stays, top, hinge + glm::vec3(0.0f, 0.0f, outreach * 0.45f * std::cos(glm::radians(boomAngle))) +
                             glm::vec3(0.0f, outreach * 0.45f * std::sin(glm::radians(boomAngle)), 0.0f),
             0.3f);
        // The trolley's height is fixed, so it goes out along the boom just when that is level;
        // above 1 degree it stands back over the portal. Gauge 30 and outreach 50 put it at z 30
        // or -7.5.
        const float at = boomAngle > 1.0f ? -hz * 0.5f : hz + outreach * 0.3f;
        stays.Box({-1.6f, height - kGirder - 1.2f, at - 1.5f}, {1.6f, height - kGirder + 0.2f, at + 1.5f}, MeshBuilder::kAll);
    }
    if (!house.None()) {
        out.Part("House", house.Get())
            .Box({-hx * 0.5f, height, back + 0.5f}, {hx * 0.5f, height + 4.0f, back + 7.0f}, MeshBuilder::kAllButBottom);
    }
    for (const float x : {-hx, hx}) {
        for (const float z : {-hz, hz}) {
            out.Collider({x, portal * 0.5f, z}, {kLeg, portal, kLeg});
        }
    }
    // Matches the house: back + 0.5 to back + 7 in z, and 4 high from the girder's top.
    out.Collider({0.0f, height + 2.0f, back + 3.75f}, {span * 0.5f, 4.0f, 6.5f});
}
